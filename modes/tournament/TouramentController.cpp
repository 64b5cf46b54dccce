/*
 * Draws the tournament bracket from the hub's saved data and runs its buttons. A showing goes from
 * SetUI to ShowCurrentCase, which clears the slots, fills in the wave just decided and then draws
 * by the player's last result. A decided bracket ends in SetUpInforWin or SetUpInforLose, where
 * isStateTourament keeps the counting to one time. The wave number ties it together: it picks the
 * caption, the levels drawn and the list that ButtonPlay takes the next opponent from.
 */
#include "modes/tournament/TouramentController.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "core/records/QuestAchievementEnum.h"
#include "core/records/TypeInterstitial.h"
#include "economy/reward/PopupReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "modes/tournament/Effect_Tourament.h"
#include "modes/tournament/TouramentRewards.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"

namespace {

// Selected ids from this value up are all stored as CharacterID::Custom when the page is set up.
constexpr int kFirstCustomClass = 189;
// Values of isStateTourament once a result was counted; 0 means that it was not yet.
constexpr int kChampionShown = 2;
constexpr int kEliminationShown = 1;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->color = color;
}

void ColourLine(engine::GameObject* line, engine::Color color) {
    if (!line) return;
    Tint(line->GetComponent<engine::Image>(), color);
}

void SetTerm(engine::Localize* text, const std::string& term) {
    if (text) text->SetTerm(term);
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::string Avatar(int id) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->GetAvatarById(id) : std::string();
}

// Stops at the shorter of slots and ids, so a list not filled yet leaves the remaining images with
// the placeholders from ResetSlots.
template <size_t N>
void SetAvatars(std::array<engine::Image*, N>& images, const std::vector<int>& ids) {
    for (size_t i = 0; i < N && i < ids.size(); ++i) {
        if (images[i]) images[i]->sprite = Avatar(ids[i]);
    }
}

// One level of the bracket: each slot's fighter, grey when it lost the next wave, else its
// line shown.
template <size_t N>
void DrawLevel(std::array<engine::Image*, N>& images, std::array<engine::GameObject*, N>& lines,
               const std::vector<int>& ids, const std::vector<int>& losers) {
    SetAvatars(images, ids);
    for (size_t i = 0; i < N && i < ids.size(); ++i) {
        if (Contains(losers, ids[i])) {
            Tint(images[i], kGrey);
        } else {
            SetShown(lines[i], true);
        }
    }
}

void LogModeEvent(const std::string& prefix, ModeNpc difficulty) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        analytics->LogEventWithString(prefix + std::string(engine::EnumNames<ModeNpc>::Name(difficulty)));
    }
}

}  // namespace

// Points into the hub's own data, so changes made through it are changes to the bracket itself.
// Null, with an error logged, when there is no hub; callers then draw nothing.
TouramentData* TouramentController::Bracket() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) engine::Log::Error("Tournament bracket: no data hub");
    return hub ? &hub->touramentData : nullptr;
}

void TouramentController::FirstOpenPanel() { SetUI(); }

void TouramentController::SetUI() {
    TouramentData* bracket = Bracket();
    if (!bracket) return;
    // Done before anything reads the selection, since ButtonPlay later passes this id on as the
    // player's fighter.
    if (static_cast<int>(bracket->characterSelect) >= kFirstCustomClass) bracket->characterSelect = CharacterID::Custom;
    SetAvatars(img1_16, bracket->listCharacterWave1_16);
    SetShown(objBtnnewTournament, true);
    const ModeTouramentReward reward = TouramentRewards::At(bracket->currentDifficult);
    if (txtGold) txtGold->text = std::to_string(reward.goldReward);
    if (txtGem) txtGem->text = std::to_string(reward.gemsReward);
    ShowCurrentCase();
}

// The drawing steps only grey slots and show lines, never the reverse, so each showing must start
// from white images, placeholders and hidden lines. Without this a cleared or advanced bracket
// would keep marks of the earlier one. The entrants' sprites are left alone because SetUI has just
// set them.
void TouramentController::ResetSlots() {
    for (engine::Image* image : img1_16) Tint(image, engine::Color::white());
    const auto placeholders = [this](auto& images) {
        for (size_t i = 0; i < images.size(); ++i) {
            if (!images[i]) continue;
            images[i]->sprite = i < images.size() / 2 ? sprAnonymousLeft : sprAnonymousRight;
            images[i]->color = engine::Color::white();
        }
    };
    placeholders(img2_8);
    placeholders(img3_4);
    placeholders(img4_2);
    const auto hideLines = [](auto& lines) {
        for (engine::GameObject* line : lines) SetShown(line, false);
        ColourLine(lines[0], engine::Color::green());
    };
    hideLines(objLine1_16);
    hideLines(objLine2_8);
    hideLines(objLine3_4);
    hideLines(objLine4_2);
}

// Decides first and draws second: the winner and loser lists filled here are what the drawing
// below reads. The result that matters is the one of the wave before, so wave 2 is decided by
// CheckIsWin(1).
void TouramentController::ShowCurrentCase() {
    TouramentData* bracket = Bracket();
    if (!bracket) return;
    SetShown(objTxtRound, true);
    ResetSlots();
    const int w = bracket->wave;
    if (w <= 0) {
        SetTerm(lcRound, "ROUND1_16");
    } else if (w == 1) {
        SetTerm(lcRound, "QUARTERFINAL");
        // An empty list means the wave is still undecided. Filling it only then keeps the other
        // pairs' results the same when the page is shown again; the later waves follow the same
        // rule.
        if (bracket->listWinCharacterWave2_8.empty()) bracket->SetWave2_8(bracket->CheckIsWin(0));
    } else if (w == 2) {
        SetTerm(lcRound, "SEMIFINAL");
        if (bracket->listWinCharacterWave3_4.empty()) bracket->SetWave3_4(bracket->CheckIsWin(1));
    } else if (w == 3) {
        SetTerm(lcRound, "GRANDFINAL");
        if (bracket->listWinCharacterWave4_2.empty()) bracket->SetWave4_2(bracket->CheckIsWin(2));
    } else {
        SetTerm(lcRound, "END");
        // After the final it is the losers' list that tells whether the result was drawn up, and
        // DrawFinal finds the champion by it.
        if (bracket->listLoseCharacterWave5_1.empty()) bracket->SetWave5_1(bracket->CheckIsWin(w - 1));
    }
    // Wave 0 has no fight behind it, so only the entrants and the placeholders show.
    if (w >= 1) SetUpUIWhenWinLose(bracket->CheckIsWin(w - 1));
    if (effect_Tourament) {
        // The opening animation belongs to a bracket without a fight played; later waves go
        // straight to the loop.
        if (bracket->wave != 0) {
            effect_Tourament->ShowLoop();
        } else {
            effect_Tourament->Start_Effect();
        }
    }
}

// A level needs the losers of the following wave to tell grey slots from shown lines, so callers
// ask only for levels whose next wave is decided.
void TouramentController::DrawLevels(int levels) {
    const TouramentData* bracket = Bracket();
    if (!bracket) return;
    if (levels >= 1) DrawLevel(img1_16, objLine1_16, bracket->listCharacterWave1_16, bracket->listLoseCharacterWave2_8);
    if (levels >= 2) DrawLevel(img2_8, objLine2_8, bracket->listWinCharacterWave2_8, bracket->listLoseCharacterWave3_4);
    if (levels >= 3) DrawLevel(img3_4, objLine3_4, bracket->listWinCharacterWave3_4, bracket->listLoseCharacterWave4_2);
}

void TouramentController::DrawFinal(bool championLineGreen) {
    const TouramentData* bracket = Bracket();
    if (!bracket) return;
    const std::vector<int>& finalists = bracket->listWinCharacterWave4_2;
    SetAvatars(img4_2, finalists);
    for (size_t i = 0; i < img4_2.size() && i < finalists.size(); ++i) {
        // The champion is not stored by itself: it is the finalist missing from the losers' list.
        if (Contains(bracket->listLoseCharacterWave5_1, finalists[i])) {
            Tint(img4_2[i], kGrey);
            continue;
        }
        SetShown(objLine4_2[i], true);
        ColourLine(objLine4_2[i], championLineGreen ? engine::Color::green() : engine::Color::red());
        if (imgChampionWin) imgChampionWin->sprite = Avatar(finalists[i]);
    }
}

// After a win at wave n the first n levels are drawn with greys and lines, and the next level gets
// only its avatars, because its fights are still to come. At wave 2, for example, entrants and
// quarter-finalists are complete and the four semi-finalists appear plain.
void TouramentController::SetUpUIWhenWinLose(bool isWin) {
    const TouramentData* bracket = Bracket();
    if (!bracket) return;
    if (!isWin) {
        LoseTouramentUI();
        return;
    }
    switch (bracket->wave) {
        case 1:
            DrawLevels(1);
            SetAvatars(img2_8, bracket->listWinCharacterWave2_8);
            break;
        case 2:
            DrawLevels(2);
            SetAvatars(img3_4, bracket->listWinCharacterWave3_4);
            break;
        case 3:
            DrawLevels(3);
            SetAvatars(img4_2, bracket->listWinCharacterWave4_2);
            break;
        case kDecidedWave:
            DrawLevels(3);
            DrawFinal(true);
            SetUpInforWin();
            break;
        default:
            engine::Log::Error("Tournament bracket: no wave " + std::to_string(bracket->wave) + " to show");
            break;
    }
}

void TouramentController::LoseTouramentUI() {
    const TouramentData* bracket = Bracket();
    if (!bracket) return;
    const auto path = [bracket](int w) {
        return bracket->CheckIsWin(w) ? engine::Color::green() : engine::Color::red();
    };
    ColourLine(objLine1_16[0], path(0));
    ColourLine(objLine2_8[0], path(1));
    ColourLine(objLine3_4[0], path(2));
    ColourLine(objLine4_2[0], path(3));
    DrawLevels(3);
    // Comes after the path colours, so the champion's line ends up red even where path(3) coloured
    // it before.
    DrawFinal(false);
    SetUpInforLose();
}

void TouramentController::SetUpInforWin() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    TouramentData& bracket = hub->touramentData;
    // Counted, credited and saved once per bracket: a later showing, also after a restart,
    // only shows the result.
    if (bracket.isStateTourament == 0) {
        const ModeTouramentReward reward = TouramentRewards::At(bracket.currentDifficult);
        const std::vector<RewardElement> lines = {{RewardType::Gold, reward.goldReward},
                                                  {RewardType::Gem, reward.gemsReward}};
        {
            // Counters, achievement, reward and the shown state are all changed before the commit.
            // The state must go with the reward: saved without it, the next showing would credit
            // the same bracket again.
            RecordStore::Batch batch;
            hub->UserEmpty.totalFinishTournament += 1;
            hub->UserEmpty.totalChampionTournament += 1;
            hub->achievementData.SetProgress(QuestAchievementEnum::AchieWinLoseTournament10Time, 1, true);
            PopupReward::CreditLines(lines, hub->UserEmpty);
            bracket.isStateTourament = kChampionShown;
            hub->SaveUserEmpty();
            hub->SaveTouramentData();
            batch.Commit();
        }
        LogModeEvent("TOURNAMENT_WINS_MODE_", bracket.currentDifficult);
        if (AdsController* ads = ObjectPooling::AdsController.get()) ads->ShowRateUs();
        if (PopupReward* popup = ObjectPooling::PopupReward.get()) {
            // The lines were credited above, so the popup comes after the commit and a missing
            // popup costs the player only the display.
            popup->OpenPopupOwed(lines, TypeRewardPopup::RewardX3, false);
        } else {
            engine::Log::Error("Tournament champion: no reward popup to show the reward, credited already");
        }
    }
    HideCaptionAndNewButton();
    ShowResultHeader(0, "YOUWIN");
}

// Counts a finished tournament and the achievement step like a win, but no championship and no
// reward. The state keeps later showings from counting the loss again, while the header is set on
// each one.
void TouramentController::SetUpInforLose() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    TouramentData& bracket = hub->touramentData;
    HideCaptionAndNewButton();
    if (bracket.isStateTourament == 0) {
        {
            RecordStore::Batch batch;
            hub->UserEmpty.totalFinishTournament += 1;
            hub->achievementData.SetProgress(QuestAchievementEnum::AchieWinLoseTournament10Time, 1, true);
            bracket.isStateTourament = kEliminationShown;
            hub->SaveUserEmpty();
            hub->SaveTouramentData();
            batch.Commit();
        }
        LogModeEvent("TOURNAMENT_FAILS_MODE_", bracket.currentDifficult);
    }
    ShowResultHeader(1, "YOULOSE");
}

void TouramentController::HideCaptionAndNewButton() {
    SetShown(objTxtRound, false);
    SetShown(objBtnnewTournament, false);
}

// The banner index picks the sprite from sprWinLose: 0 for the title, 1 for the elimination. The
// play button is relabelled here because a shown result leaves nothing more to fight.
void TouramentController::ShowResultHeader(int banner, const std::string& term) {
    if (imgWinLose) {
        imgWinLose->sprite = sprWinLose[banner];
        imgWinLose->SetNativeSize();
        SetShown(imgWinLose->gameObject, true);
    }
    SetTerm(lcWinLose, term);
    SetShown(objWinLoseHeader, true);
    SetTerm(lcPlay_Replay, "REPLAY");
}

// One button with two jobs. On a decided bracket it clears the data, leaves the page and opens the
// fighter selection; otherwise it sets up the next fight and requests the interstitial that leads
// on to it.
void TouramentController::ButtonPlay() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    TouramentData* bracket = Bracket();
    if (!bracket) return;
    if (bracket->wave == kDecidedWave) {
        SetTerm(lcPlay_Replay, "FIGHT");
        bracket->ClearTourament();
        BackThroughHome();
        OpenFighterSelection();
        ChangeDifficult();
        return;
    }
    // A result already counted means that this bracket has no further fight for the player.
    if (bracket->isStateTourament != 0) return;
    // Indexed by wave: wave 0 fights among the entrants, wave 3 among the finalists.
    const std::vector<int>* lists[] = {&bracket->listCharacterWave1_16, &bracket->listWinCharacterWave2_8,
                                       &bracket->listWinCharacterWave3_4, &bracket->listWinCharacterWave4_2};
    const std::vector<int>* current =
        bracket->wave >= 0 && bracket->wave < kDecidedWave ? lists[bracket->wave] : nullptr;
    // The opponent is read from entry 1, so a list of fewer than two fighters, or a wave outside 0
    // to 3, is refused before the index is used.
    if (!current || current->size() < 2) {
        engine::Log::Error("Tournament bracket: wave " + std::to_string(bracket->wave) + " has no opponent to fight");
        return;
    }
    // Not checked again: Bracket returned a pointer, so the hub exists.
    ObjectPooling* hub = ObjectPooling::THIS.get();
    hub->idPlayerChoose = static_cast<int>(bracket->characterSelect);
    hub->idNpcChoose = (*current)[1];
    // A second press renews both ids but requests no second interstitial.
    if (isflagPlay) return;
    isflagPlay = true;
    AdsController::RequestInterstitial(TypeInterstitial::NewGame);
}

void TouramentController::ClickNewTourament() {
    if (cgWarningNewTournament) {
        cgWarningNewTournament->OpenPanel(ClassStack::kPopup, false);
    } else {
        engine::Log::Error("Tournament bracket: no new-tournament popup");
    }
}

// Stepping back clears the data only when the bracket is decided; a running one is kept for the
// next visit.
void TouramentController::BackClickTourament() {
    TouramentData* bracket = Bracket();
    if (!bracket || bracket->wave != kDecidedWave) return;
    bracket->ClearTourament();
    OpenFighterSelection();
    ChangeDifficult();
}

// Touches only the display: the result header and banner go, the button reads as a fight again and
// the champion's picture returns to the placeholder. The bracket's data is cleared by the callers
// beforehand.
void TouramentController::ChangeDifficult() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(objWinLoseHeader, false);
    if (imgWinLose) SetShown(imgWinLose->gameObject, false);
    SetTerm(lcPlay_Replay, "FIGHT");
    if (imgChampionWin) imgChampionWin->sprite = sprAnonymousLeft;
}

void TouramentController::OpenFighterSelection() {
    if (chooseFightCharacter) {
        chooseFightCharacter->OpenPanel(ClassStack::kPage, true);
    } else {
        engine::Log::Error("Tournament bracket: no fighter selection to open");
    }
}
