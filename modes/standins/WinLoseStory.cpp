/*
 * Fills GameManager's story slot and turns match and ads calls into panel changes or plain
 * records. A first death shows the panel and the watched revive video hides it again; Claim sets
 * isStoryLoadPanel before the shared claim step.
 */
#include "modes/standins/WinLoseStory.h"

#include <string>

#include "core/ObjectPooling.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"

void WinLoseStory::Register() { GameManager::WinLoseStory = this; }

void WinLoseStory::ShowWin(const std::vector<int>& missions) {
    // Puts the mission values into the recorded text: {1, 0, 1} becomes ShowWin(1,0,1), and an
    // empty list becomes ShowWin().
    std::string call = "ShowWin(";
    for (size_t i = 0; i < missions.size(); ++i) {
        if (i > 0) call += ',';
        call += std::to_string(missions[i]);
    }
    call += ')';
    ShowResult(call);
}

void WinLoseStory::ShowFirstDie() { ShowResult("ShowFirstDie"); }

void WinLoseStory::WatchAdsRewapwnHp() { Revive("WatchAdsRewapwnHp"); }

void WinLoseStory::WatchAdsIncreaseResource() { Record("WatchAdsIncreaseResource"); }

void WinLoseStory::ClickNothank() { Record("ClickNothank"); }

void WinLoseStory::Claim() {
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isStoryLoadPanel = true;
    ResultScreenStandIn::Claim();
}
