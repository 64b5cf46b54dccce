/*
 * Fills the statistics popup for one mode and then opens it. ShowInforMode refuses a missing hub
 * or an unknown mode before touching anything, so a failed call leaves the popup as it was.
 * Otherwise it switches on that mode's group, writes its figures through the Set helpers, which
 * skip lines not wired, and opens the panel last, with the figures already in place.
 */
#include "economy/quests/AchievementInfor.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

const std::string kUnknown = "?";

void Set(engine::LocalizationParamsManager* line, const std::string& value, const std::string& name = "value") {
    if (line) line->SetParameterValue(name, value);
}

void Set(engine::LocalizationParamsManager* line, int value) { Set(line, std::to_string(value)); }

// Whole percent, rounded down: 2 wins in 3 matches show 66. No matches played gives "?", which
// also avoids dividing by zero.
std::string WinRate(int won, int played) {
    if (played <= 0) return kUnknown;
    return std::to_string(static_cast<int>(std::floor(static_cast<float>(won) * 100.0f / static_cast<float>(played))));
}

}  // namespace

void AchievementInfor::ShowInforMode(int mode) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Statistics: no data hub");
        return;
    }
    if (mode < 0 || mode >= kModes) {
        engine::Log::Error("Statistics: no mode " + std::to_string(mode));
        return;
    }
    for (int i = 0; i < kModes; ++i) {
        if (engine::GameObject* group = objTextInforModes[static_cast<size_t>(i)]) group->SetActive(i == mode);
    }
    const ::UserEmpty& user = hub->UserEmpty;
    switch (mode) {
        case 0:
            Set(lcMatchesPlayed, user.totalFinishVersusMatch);
            Set(lcWonMatches, user.wonMatchVersus);
            Set(lcWinrRate, WinRate(user.wonMatchVersus, user.totalFinishVersusMatch));
            break;
        case 1:
            Set(lcTournamentsParticipated, user.totalFinishTournament);
            Set(lcNumberOfChampionships, user.totalChampionTournament);
            break;
        case 2: {
            Set(lcBossDefeated, user.totalBossDefeated);
            Set(lcNumberOfSkip, user.totalBossSkip);
            const auto& shortest = user.listTimeShoterFightBoss;
            if (shortest.size() < kBosses) {
                engine::Log::Error("Statistics: the shortest boss fights hold " + std::to_string(shortest.size()) +
                                   " entries, not " + std::to_string(kBosses) + "; the missing ones show \"?\"");
            }
            for (size_t boss = 0; boss < kBosses; ++boss) {
                // A missing entry and a stored 0 both count as no recorded time and show "?".
                const int seconds = boss < shortest.size() ? shortest[boss] : 0;
                Set(lcShortestFightDuration[boss], seconds == 0 ? kUnknown : std::to_string(seconds));
            }
            break;
        }
        // The range check leaves only mode 3 for this branch; a new mode needs a higher kModes and
        // its own case, or it would show the survival figures.
        default:
            Set(lcBestScore, user.bestScoreSurvival);
            // One line takes both figures, so each is set under its own parameter name.
            Set(lcHighestEarn, std::to_string(user.bestGoldCollectSurvival), "gold");
            Set(lcHighestEarn, std::to_string(user.bestGemCollectSurvival), "gem");
            break;
    }
    OpenPanel(ClassStack::kPopup, false);
}

void AchievementInfor::ClosePanel() {
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
}
