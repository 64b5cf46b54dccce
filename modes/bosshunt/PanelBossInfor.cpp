/*
 * Shows the boss-hunt fight preview and starts the fight. Opening it fills the boss side and the
 * player side from the shared ObjectPooling hub, then shows the page. The fighter is changed
 * elsewhere: ChangeHero prepares the chooser and leaves for it, and the chooser's event comes back
 * through CheckSelectedState, which redraws the player side. Both sides read the saved player
 * record, so that record must be up to date before either is drawn.
 */
#include "modes/bosshunt/PanelBossInfor.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/FighterArt.h"
#include "modes/bosshunt/BossHuntLabels.h"
#include "modes/bosshunt/BossHuntLookup.h"
#include "modes/bosshunt/BossUIController.h"
#include "services/AdsController.h"

namespace {

using Chooser = UICanvas::ChooseFighter::ScrollController;

constexpr int kCustomPlaceholder = 1;
constexpr int kFirstCustomClass = 189;
constexpr int kLastCustomClass = 198;
constexpr int kFirstCustomForm = 190;

// True for 1 and for 189 to 198 inclusive; 188 and 199 are ordinary fighters with their own stats
// record.
bool IsCustomHero(int id) { return id == kCustomPlaceholder || (id >= kFirstCustomClass && id <= kLastCustomClass); }

}  // namespace

void PanelBossInfor::OnDestroy() {
    // The listener captures this, so it must be gone before the panel is. A handle of 0 means none
    // is registered.
    if (listener_ != 0) Chooser::onChangeCharacterBossHun.RemoveListener(listener_);
    listener_ = 0;
}

void PanelBossInfor::OpenPopupFight() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    // Only the first opening subscribes; later ones just refresh the content. Dropping an old
    // handle first keeps a single registration, so one selection does not redraw twice.
    if (!isFirstOpen) {
        isFirstOpen = true;
        if (listener_ != 0) Chooser::onChangeCharacterBossHun.RemoveListener(listener_);
        listener_ = Chooser::onChangeCharacterBossHun.AddListener([this](int id) { CheckSelectedState(id); });
    }
    SetInforNpc();
    SetInforPlayer();
    OpenPanel(ClassStack::kPage, true);
}

void PanelBossInfor::SetInforNpc() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const UserEmpty& player = hub->UserEmpty;
    // The boss comes from two saved indexes, and a failed lookup leaves the boss side as it was.
    const CharacterPrivateData* boss =
        BossHuntLookup::Boss(hub->bossData, player.indexBossWeak, player.indexBossHunting);
    if (!boss) return;
    hub->idNpcChoose = static_cast<int>(boss->name);
    if (txtNPCName) txtNPCName->text = boss->strName;
    // Passes the skeleton's own current scale, so a size set on the boss's graphic is kept;
    // vectorScale only stands in when there is no skeleton.
    FighterArt::ShowIdle(skeletonNPC, *boss, skeletonNPC ? skeletonNPC->transform->localScale() : vectorScale);
    // Rounds rather than truncates, so a float product just under a whole number, such as
    // 56.99999, still shows 57.
    const int percent = static_cast<int>(std::nearbyint(player.percentHpBossHunting * 100));
    // The health label is left out here because it shows the share left instead of the stat: a
    // saved 0.4 becomes "40%".
    BossHuntLabels::FillStats(*boss, nullptr, lcMpNPC, lcAtkNPC, lcCritNPC);
    BossHuntLabels::SetValue(lcHpNPC, std::to_string(percent) + "%");
}

void PanelBossInfor::SetInforPlayer() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const int id = static_cast<int>(hub->UserEmpty.characterIdBossHun);
    if (IsCustomHero(id)) {
        // Custom heroes take their stats from the class's form, not from the fighter id. Forms are
        // two ids apart: class 0 reads 190, class 1 reads 192 and class 4 reads 198. If the record
        // is missing, only the stat labels stay unchanged; art and name are still set.
        const int form = kFirstCustomForm + 2 * hub->UserEmpty.indexClass;
        if (auto stats = hub->dataCharacter.GetPrivateData(form)) {
            BossHuntLabels::FillStats(*stats, lcHpPlayer, lcMpPlayer, lcAtkPlayer, lcCritPlayer);
        }
        FighterArt::ShowCustomHero(skeletonPlayer, vectorScale * 2.0f);
        if (txtPlayerName) txtPlayerName->text = hub->UserEmpty.strCustomName.value_or("");
        return;
    }
    auto stats = hub->dataCharacter.GetPrivateData(id);
    // Returning before anything is drawn keeps name, art and stats from showing two different
    // fighters.
    if (!stats) {
        engine::Log::Error("Boss fight preview: no stats record for the boss-hunt fighter " + std::to_string(id));
        return;
    }
    if (txtPlayerName) txtPlayerName->text = stats->strName;
    FighterArt::ShowIdle(skeletonPlayer, *stats, vectorScale);
    BossHuntLabels::FillStats(*stats, lcHpPlayer, lcMpPlayer, lcAtkPlayer, lcCritPlayer);
}

void PanelBossInfor::CheckSelectedState(int index) {
    engine::Log::Info("Select character BossHun");
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    if (!holder || holder->fightMode != FightMode::BossHun) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(index) : nullptr;
    // The index only decides whether to redraw. SetInforPlayer reads characterIdBossHun from the
    // hub, so the choice must be stored there before the event is raised.
    if (record && record->unlockType == UnlockType::None) SetInforPlayer();
}

void PanelBossInfor::ChangeHero() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // The chooser must know that it picks for the boss hunt, and which fighter is current, before
    // the menu call below opens the change.
    if (Chooser* chooser = Chooser::THIS.get(); chooser && hub) {
        chooser->isChangeHeroBossHun = true;
        chooser->indexCharacterCache = static_cast<int>(hub->UserEmpty.characterIdBossHun);
    }
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->ClickChangeHero();
}

void PanelBossInfor::ClickFight() {
    if (isClickFight) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || !bossUIController) {
        engine::Log::Error("Boss fight preview: no data hub or boss panel; no fight");
        return;
    }
    // Set only after the checks above, so a press that failed them can be repeated, while a second
    // press on a started fight does not count the achievement or run SaveTimeEndHunting again.
    isClickFight = true;
    hub->achievementData.SetProgress(QuestAchievementEnum::Achie10TicketUsed, 1, false);
    bossUIController->SaveTimeEndHunting();
    AdsController::RequestInterstitial(TypeInterstitial::NewGame);
}
