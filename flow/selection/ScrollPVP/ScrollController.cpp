/*
 * Runs the PVP lobby from its opening to the scene switch. The countdown coroutine ticks once a
 * second and then hands over to a second coroutine, which locks the pick, reveals the opponent and
 * loads the fight scene. Both picks live in the ObjectPooling hub, so cards, cells and coroutines
 * work on the same ids. A changed player pick is stored there first and then announced through the
 * static event.
 */
#include "flow/selection/ScrollPVP/ScrollController.h"

#include <cstdio>

#include "economy/customhero/CustomHeroLook.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/SelectionServices.h"
#include "online/identity/PlayerBadge.h"

namespace UICanvas::ScrollPVP {

engine::Ref<ScrollController> ScrollController::THIS;
engine::UiEvent<int> ScrollController::onSelectedChangeDelegate;

// Statics outlive a scene, so a reset has to drop the screen and the listeners by hand.
ENGINE_RESET_HOOK(ScrollPVP_ScrollController, [] {
    ScrollController::THIS = nullptr;
    ScrollController::onSelectedChangeDelegate.RemoveAllListeners();
});

namespace {

// The random entry's stats record and the name of a record without one.
constexpr int kRandomId = 0;
const char* const kNamelessFighter = "Warrior";

// Ids above 188 count as custom too: class 0, for instance, has its form at 190, the lowest id
// ShowCard computes.
bool IsCustomHero(int id) { return id == static_cast<int>(CharacterID::Custom) || id > 188; }

void ShowPlayer(const DataPVPOnline& record, engine::Image* flag, engine::Text* name,
                engine::LocalizationParamsManager* score) {
    if (flag) flag->sprite = PlayerBadge::FlagSprite(record.locationCountry);
    // A record without a user name clears the text instead of leaving the old one.
    if (name) name->text = record.userName.value_or("");
    if (score) score->SetParameterValue("value", std::to_string(record.LPoint));
}

}  // namespace

void ScrollController::Start() {
    THIS = this;
    if (ObjectPooling* hub = SelectionServices::Hub()) hub->skeletonNpcCustom = skeletonNpc;
    Reload();
}

void ScrollController::Reload() { RebuildCells(0); }

// Drawn on the first opening of this home scene rather than on its first frame, so that a
// home screen that never opens PVP draws nothing from the generator. The test setting
// "pvpForceCustomOpponent" makes the draw come out for the custom hero; the generator is
// drawn all the same, so that the rest of the session draws as it would.
void ScrollController::DrawCustomNpcFlag() {
    if (flagDrawn_) return;
    flagDrawn_ = true;
    // Range leaves out its upper bound, so it gives 0 to 99, and the 26 values 0 to 25 pass.
    const bool drawn = engine::Random::Range(0, 100) < kCustomNpcPercent;
    isSelectCustomNpc = drawn || engine::Settings::GetBool("pvpForceCustomOpponent");
}

void ScrollController::FirstOpenPanel() {
    // The flag must be settled first, because CheckTimeCountDown ends in DrawOpponent, which reads
    // it.
    DrawCustomNpcFlag();
    SetupInforChar();
    CheckTimeCountDown();
}

void ScrollController::ShowCard(bool isPlayer) {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    const int pick = isPlayer ? hub->idPlayerChoose : hub->idNpcChoose;
    engine::SkeletonGraphic* skeleton = isPlayer ? skeletonPlayer : skeletonNpc;
    const FighterInfoCard& card = isPlayer ? playerCard : npcCard;
    const bool custom = IsCustomHero(pick);
    // The player's custom hero fights as their class's form; the opponent's is its own id.
    const int statsId = custom && isPlayer ? 2 * hub->UserEmpty.indexClass + 190 : pick;
    // For a player's custom hero of class 1 this reads record 2 * 1 + 190 = 192.
    const auto stats = hub->dataCharacter.GetPrivateData(statsId);
    if (custom && isPlayer) {
        // Custom heroes are drawn at twice the usual scale, 1.4 instead of 0.7 by default.
        FighterArt::ShowCustomHero(skeleton, vectorScale * 2.0f);
    } else if (custom) {
        // Data and skin are both needed to dress the opponent; if either is absent, the skeleton
        // keeps what it showed before.
        if (skeleton && hub->skeletonDataNpcCustom && hub->skinNpcCustom) {
            skeleton->transform->SetLocalScale(vectorScale * 2.0f);
            CustomHeroLook::Dress(*skeleton, hub->skeletonDataNpcCustom, *hub->skinNpcCustom);
        }
    } else if (stats) {
        FighterArt::ShowIdle(skeleton, *stats, vectorScale);
    }
    // Tested before stats, because the random entry has a record of its own whose numbers would
    // otherwise fill the card.
    if (pick == kRandomId) {
        card.ShowRandom();
    } else if (stats) {
        card.Show(*stats);
        // Comes after Show so that the fallback is the last name written.
        if (stats->strName.empty() && card.lcName) card.lcName->SetParameterValue("value", kNamelessFighter);
    } else {
        engine::Log::Error("PVP lobby: no stats record for fighter " + std::to_string(statsId));
    }
}

void ScrollController::SetupInforChar() { ShowCard(true); }

void ScrollController::SetUpInforNpcOnline() { ShowCard(false); }

void ScrollController::OnButtonClick(int id) { onSelectedChangeDelegate.Invoke(id); }

void ScrollController::SelectCell(RowCellView* cell) {
    ObjectPooling* hub = SelectionServices::Hub();
    const ElementDataCharacter* record = cell->_dataCell();
    // During the VS phase a tap does nothing at all: the sound and the change of pick both come
    // after these checks.
    if (!hub || !record || locked_) return;
    if (record->unlockType != UnlockType::None) return;
    SelectionServices::PlayClick();
    // The id is stored before the event goes out, because the newly marked cell calls
    // SetupInforChar, which reads the pick from the hub.
    hub->idPlayerChoose = cell->indexData;
    OnButtonClick(cell->indexData);
}

void ScrollController::CheckTimeCountDown() {
    ObjectPooling* hub = SelectionServices::Hub();
    // A countdown already running goes on: opening the lobby again starts no second one.
    if (!hub || running_) return;
    running_ = true;
    locked_ = false;
    SoundManager::PlayRegisteredFX(&SoundManager::pvpStart);
    if (skeletonGraphicsVS) SetShown(skeletonGraphicsVS->gameObject, false);
    SetShown(objTopPanel, false);
    intTimeCountDown = kCountDownSeconds;
    if (txtCountDownTime) {
        SetShown(txtCountDownTime->gameObject, true);
        txtCountDownTime->text = CountDownText(intTimeCountDown);
    }
    SetShown(objLoadingNPC, true);
    if (const auto random = hub->dataCharacter.GetPrivateData(kRandomId)) {
        FighterArt::ShowIdle(skeletonNpc, *random, vectorScale);
    }
    // The card below is drawn from this id and shows the random entry. A fighter drawn from the
    // list later replaces the id without redrawing the card, so it stays hidden until
    // IEWaitLockStart.
    hub->idNpcChoose = kRandomId;
    ShowPlayer(hub->dataPVP, imgFlagUser, txtUserName_Real, paramUserScore);
    ShowPlayer(hub->dataPVPNpc, imgFlagNPC, txtNpcName_Real, paramNpcScore);
    SetUpInforNpcOnline();
    StartCoroutine(IeCountDown());
    DrawOpponent();
}

void ScrollController::DrawOpponent() {
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    if (isSelectCustomNpc) {
        hub->SetDataCustomInPvP();
        return;
    }
    const auto& list = hub->listElementDataCharacter;
    // The two owned records with the lowest ids (the random entry first) are never drawn.
    constexpr int kFirstDrawn = 2;
    // With two records or fewer there is nothing to draw from, and idNpcChoose keeps the random
    // entry set by CheckTimeCountDown.
    if (list.size() <= static_cast<size_t>(kFirstDrawn)) {
        engine::Log::Error("PVP lobby: the collection holds " + std::to_string(list.size()) +
                           " records; the opponent is a random fighter");
        return;
    }
    // With 10 records the index runs from 2 to 9. The stored id is taken from the record, not from
    // the index.
    const int index = engine::Random::Range(kFirstDrawn, static_cast<int>(list.size()));
    hub->idNpcChoose = static_cast<int>(list[static_cast<size_t>(index)].name);
}

// The minutes are a constant 0, which fits values from 0 to 59; the starting 10 s read "0:10".
std::string ScrollController::CountDownText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", 0, seconds);
    return text;
}

engine::Routine ScrollController::IeCountDown() {
    for (;;) {
        co_await waitOne;
        intTimeCountDown -= 1;
        if (intTimeCountDown == kWarningSecond) SoundManager::PlayRegisteredFX(&SoundManager::pvp5Second);
        // Leaving before the text is updated makes "0:01" the last text shown. From 10 s the
        // warning sounds after five waits and the loop ends after ten.
        if (intTimeCountDown <= 0) break;
        if (txtCountDownTime) txtCountDownTime->text = CountDownText(intTimeCountDown);
    }
    if (ObjectPooling* hub = SelectionServices::Hub()) hub->dataPVP.GetAI();
    SoundManager::PlayRegisteredFX(&SoundManager::pvpVS);
    if (txtCountDownTime) SetShown(txtCountDownTime->gameObject, false);
    StartCoroutine(IEWaitLockStart());
}

engine::Routine ScrollController::IEWaitLockStart() {
    // From here on taps are refused, so the player's pick can change only through
    // IeWaitChooseCharacter.
    locked_ = true;
    SetShown(objLoadingNPC, false);
    SetShown(objLockStart, true);
    SetUpInforNpcOnline();
    if (skeletonGraphicsVS) {
        SetShown(skeletonGraphicsVS->gameObject, true);
        skeletonGraphicsVS->state().SetAnimation(0, "Start", false);
        // Queued on the same track, so the loop begins once the single "Start" has played.
        skeletonGraphicsVS->state().AddAnimation(0, "Idle", true, 0);
    }
    const ObjectPooling* hub = SelectionServices::Hub();
    // The search runs beside the wait below and does not hold it up.
    if (hub && hub->idPlayerChoose == kRandomId) StartCoroutine(IeWaitChooseCharacter());
    co_await engine::WaitForSeconds(kVsSeconds);
    // Lets a later CheckTimeCountDown start again; locked_ stays set until that call clears it.
    running_ = false;
    SelectionServices::LoadScene("GamePlay");
    SetShown(objLockStart, false);
}

engine::Routine ScrollController::IeWaitChooseCharacter() {
    for (;;) {
        ObjectPooling* hub = SelectionServices::Hub();
        if (!hub) co_return;
        const int count = static_cast<int>(hub->listElementDataCharacter.size());
        // Starting at 1 leaves out the random entry. A locked or absent record costs one frame and
        // then a new draw, so the loop needs at least one owned fighter in this range to end with
        // a pick.
        const int id = engine::Random::Range(1, count);
        const ElementDataCharacter* record = hub->GetDataCollectElementById(id);
        if (record && record->unlockType == UnlockType::None) {
            hub->idPlayerChoose = id;
            OnButtonClick(id);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace UICanvas::ScrollPVP
