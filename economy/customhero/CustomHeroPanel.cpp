/*
 * Keeps a draft look in the panel's index fields apart from the saved look in the hub's UserEmpty
 * record. Start dresses the home hero from the record, and each opening copies the record into the
 * draft. Class, icon and random clicks then change the draft, recompose the preview skin and
 * refresh the price button. A class skeleton may arrive later than the click that asked for it, so
 * work on skins runs in a callback or waits for previewSkeleton_. The confirming methods at the
 * end copy the draft back to the record and to the hub's live look; the name alone is saved as
 * soon as its editing ends.
 */
#include "economy/customhero/CustomHeroPanel.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "economy/customhero/CustomHeroLook.h"
#include "economy/customhero/PanelConfirmCreateCustomCharacter.h"
#include "economy/customhero/SpriteFolder.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Toggle.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/PopupConfirm.h"
#include "services/AdsController.h"

namespace {

// The custom hero shows on the home screen from the story level after this index, once the
// home screen has played its reveal.
constexpr int kRevealedAfterIndex = 17;
// Just the presence of this key is tested here; its value is not read.
constexpr const char* kRevealedKey = "UnlockCustomHero";

ObjectPooling* Hub() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) engine::Log::Error("Custom hero panel: no data hub");
    return hub;
}

// A saved part outside its range (a corrupt record) shows the first one.
int Saved(int value, int count, const char* what) {
    // Parts are numbered from 1 and both ends are valid, so 0 and count + 1 both become 1. The
    // record itself is not corrected here: the replaced part then differs from it, and
    // IsSavedChoice stays false until a choice is confirmed.
    if (value >= 1 && value <= count) return value;
    engine::Log::Error(std::string("Custom hero: the saved ") + what + " " + std::to_string(value) +
                       " is not one of 1 to " + std::to_string(count) + "; the first is shown");
    return 1;
}

// A single mark serves the whole row by becoming a child of the chosen element, at its origin.
// With an unset target it stays where it was.
void MoveMarkUnder(engine::Transform* mark, engine::Component* target) {
    if (!mark || !target) return;
    mark->SetParent(target->transform, false);
    mark->SetLocalPosition(engine::Vector3{});
}

void SetValue(engine::LocalizationParamsManager* line, float value) {
    if (line) line->SetParameterValue("value", FighterInfoCard::Number(value));
}

UICanvas::Collections::ScrollController* SharedPopups() {
    auto* collection = UICanvas::Collections::ScrollController::THIS.get();
    if (!collection) engine::Log::Error("Custom hero panel: no collection screen holding the shared popups");
    return collection;
}

}  // namespace

// Dresses the home hero from the record without waiting for FirstOpenPanel, then wires the tab
// toggles and the name field, which the panel's builder leaves unconnected.
void CustomHeroPanel::Start() {
    LoadInitCustom();
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!toggleTabs[tab]) continue;
        // A tab switch turns one toggle off and another on; only the one turned on counts.
        toggleTabs[tab]->onValueChanged.AddListener([this, tab](bool on) {
            if (on) ToggleTabClicked(tab);
        });
    }
    // The text passed in is ignored because ChangeNameCustom reads the field itself.
    if (inputName) inputName->onEndEdit.AddListener([this](const std::string&) { ChangeNameCustom(); });
    CheckLock_UnlockClass();
}

// Composes the saved look, not the draft, and gives it to both the home hero and the hub. A saved
// class out of range is replaced by 0 for display and left as it is in the record.
void CustomHeroPanel::LoadInitCustom() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // Set without notifying, so that filling the field from the record does not count as an edit.
    if (inputName) inputName->SetTextWithoutNotify(hub->UserEmpty.strCustomName.value_or(""));
    TakeSavedParts();
    int saved = hub->UserEmpty.indexClass;
    if (!CustomHeroLook::IsClass(saved)) {
        engine::Log::Error("Custom hero: the saved class " + std::to_string(saved) +
                           " is not one of 0 to 4; class 0 is shown");
        saved = 0;
    }
    // Copied now because the callback may run after a load, when icon clicks could already have
    // changed the fields.
    const int armor = indexArmor, hair = indexHair, weapon = indexWeapon;
    WithClassSkeleton(saved, [this, armor, hair, weapon](const std::shared_ptr<const engine::SkeletonData>& skeleton) {
        // Looked up again, since the hub pointer found above may be stale by the time a load
        // completes.
        ObjectPooling* hub = Hub();
        if (!hub) return;
        engine::Skin skin = CustomHeroLook::Compose(*skeleton, pathArmor, armor, pathHair, hair, pathWeapon, weapon);
        // Dress must come before the move below, which leaves the local skin without its contents.
        if (skeletonMainMenu) CustomHeroLook::Dress(*skeletonMainMenu, skeleton, skin);
        hub->skeletonDataAssetPlayer = skeleton;
        hub->skinCustomCharacter = std::move(skin);
        // With the limit at 17, a maxIndexOpen of 17 leaves the hero as it is and 18 shows it,
        // provided the key exists. Nothing here hides it again.
        if (skeletonMainMenu && hub->storyData.maxIndexOpen > kRevealedAfterIndex &&
            engine::PlayerPrefs::HasKey(kRevealedKey)) {
            skeletonMainMenu->gameObject->SetActive(true);
        }
    });
}

// Resets the three part numbers of the draft; the class is left to the caller, because choosing it
// has further effects in ClickClass.
void CustomHeroPanel::TakeSavedParts() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    indexHair = Saved(hub->UserEmpty.indexHair, CustomHeroLook::kHairStyles, "hair");
    indexWeapon = Saved(hub->UserEmpty.indexWeapon, CustomHeroLook::kWeapons, "weapon");
    indexArmor = Saved(hub->UserEmpty.indexArmor, CustomHeroLook::kBodies, "body");
}

// ready can run before this method returns, so a caller must have finished setting the state that
// its callback reads.
void CustomHeroPanel::WithClassSkeleton(int k, SkeletonReady ready) {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // The cast turns a negative k into a huge number, so this one comparison rejects both ends of
    // the range.
    if (static_cast<size_t>(k) >= hub->listSkeletonClass.size()) {
        engine::Log::Error("Custom hero: no skeleton for class " + std::to_string(k));
        return;
    }
    SkeletonDataReference& reference = hub->listSkeletonClass[static_cast<size_t>(k)];
    if (reference.IsLoaded()) {
        ready(reference.Asset());
        return;
    }
    std::shared_ptr<engine::AsyncOperation> load = reference.LoadAssetAsync();
    // The callbacks use the panel, so self is checked before ready runs. The reference is captured
    // by value so that the handler does not point into the hub's list after this call has
    // returned.
    auto finish = [self = engine::Ref<CustomHeroPanel>(this), reference, ready](engine::AsyncOperation& done) {
        if (!self) return;
        if (!done.succeeded() || !reference.IsLoaded()) {
            engine::Log::Error("Custom hero: the class skeleton \"" + reference.path() + "\" did not load");
            return;
        }
        ready(reference.Asset());
    };
    // The operation may already be finished when it is returned; the result is then handled
    // directly instead of waiting for a completion.
    if (load->isDone()) {
        finish(*load);
    } else {
        load->completed = std::move(finish);
    }
}

// The parts must be restored before ClickClass, which uses them to place the icon mark and compose
// the skin.
void CustomHeroPanel::FirstOpenPanel() {
    TakeSavedParts();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    // Without this reset, ClickClass would return early when the saved class is also the one last
    // shown, and the panel would keep its old preview and price.
    indexClass = -1;
    ClickClass(CustomHeroLook::IsClass(hub->UserEmpty.indexClass) ? hub->UserEmpty.indexClass : 0);
}

// Switches the draft to class k and refreshes what depends on it: mark, cached record, stats,
// icons, price and preview. The chosen hair, weapon and body numbers carry over to the new class.
void CustomHeroPanel::ClickClass(int k) {
    if (k == indexClass) return;
    if (!CustomHeroLook::IsClass(k)) {
        engine::Log::Error("Custom hero: there is no class " + std::to_string(k));
        return;
    }
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // Set before the skeleton is requested, because the callback compares it with k and may run at
    // once.
    indexClass = k;
    MoveMarkUnder(trnSelectedClass, listTranformClass[k]);
    const int id = CustomHeroLook::ClassId(k);
    cacheElementData = hub->GetDataCollectElementById(id);
    if (!cacheElementData)
        engine::Log::Error("Custom hero: the custom-hero list has no record of class " + std::to_string(id));
    if (const auto stats = hub->dataCharacter.GetPrivateData(id)) {
        SetValue(lcParamHP, stats->maxHp);
        SetValue(lcParamMP, stats->maxPower);
        SetValue(lcParamATK, stats->atk);
        SetValue(lcParamCrit, stats->crit);
    } else {
        engine::Log::Error("Custom hero: the tuning has no stats of class " + std::to_string(id));
    }
    // LoadIconClass has to come first: LoadIconTab looks its sprite names up in the map it fills.
    // For class 2 the folder is "Custom/Class2".
    LoadIconClass();
    LoadIconTab();
    CheckButtonPrice();
    WithClassSkeleton(k, [this, k](const std::shared_ptr<const engine::SkeletonData>& skeleton) {
        // A class chosen after this one was asked for keeps the preview.
        if (indexClass != k) return;
        // UpdateCharacterSkin composes from previewSkeleton_, so the new skeleton is stored and
        // given to the preview graphic before the skin is rebuilt.
        previewSkeleton_ = skeleton;
        if (skeletonPlayer) skeletonPlayer->SetSkeletonData(skeleton);
        UpdateCharacterSkin();
    });
}

void CustomHeroPanel::LoadIconClass() {
    spritesDic = SpriteFolder::LoadAll("Custom/Class" + std::to_string(indexClass));
}

// The default branch serves the body tab, here as in CurrentPart and ClickElementIcon.
int CustomHeroPanel::PartCount(int tab) const {
    switch (tab) {
        case kTabHair:
            return CustomHeroLook::kHairStyles;
        case kTabWeapon:
            return CustomHeroLook::kWeapons;
        default:
            return CustomHeroLook::kBodies;
    }
}

int CustomHeroPanel::CurrentPart() const {
    switch (indexToggleTabClicked) {
        case kTabHair:
            return indexHair;
        case kTabWeapon:
            return indexWeapon;
        default:
            return indexArmor;
    }
}

// The price does not depend on the tab, but the icons and the mark do: each tab remembers its own
// part, and the mark moves to that one.
void CustomHeroPanel::ToggleTabClicked(int tab) {
    if (tab == indexToggleTabClicked) return;
    indexToggleTabClicked = tab;
    LoadIconTab();
    CheckButtonPrice();
}

void CustomHeroPanel::LoadIconTab() {
    // Indexed by the Tab enum, so the order must match it. On the weapon tab the icon at index 3
    // has number 4 and looks up "Weapon4"; a name missing from the folder gives an empty sprite.
    static const char* const kSpriteNames[kTabs] = {"Hair", "Weapon", "Body"};
    const int shown = PartCount(indexToggleTabClicked);
    for (size_t i = 0; i < listImgIcon.size(); ++i) {
        engine::Image* icon = listImgIcon[i];
        if (!icon) continue;
        const int number = static_cast<int>(i) + 1;
        // The hair tab shows every icon; the others have fewer parts and hide the rest.
        const bool show = indexToggleTabClicked == kTabHair || number <= shown;
        icon->gameObject->SetActive(show);
        if (!show) continue;
        const auto found = spritesDic.find(kSpriteNames[indexToggleTabClicked] + std::to_string(number));
        icon->sprite = found != spritesDic.end() ? found->second : std::string();
    }
    CheckPosSelectedIcon();
}

void CustomHeroPanel::CheckPosSelectedIcon() {
    // Part 1 sits at index 0. A part number of 0 would wrap to a huge index and fail the check
    // below, leaving the mark in place.
    const size_t at = static_cast<size_t>(CurrentPart() - 1);
    if (at < listImgIcon.size()) MoveMarkUnder(trnSelectIcon, listImgIcon[at]);
}

// Changes one part of the draft, the one belonging to the open tab. The price button is refreshed
// last because the choice may now match the saved look, or stop matching it.
void CustomHeroPanel::ClickElementIcon(int n) {
    if (n < 1 || n > PartCount(indexToggleTabClicked)) {
        engine::Log::Error("Custom hero: there is no part " + std::to_string(n) + " in this tab");
        return;
    }
    switch (indexToggleTabClicked) {
        case kTabHair:
            indexHair = n;
            break;
        case kTabWeapon:
            indexWeapon = n;
            break;
        default:
            indexArmor = n;
            break;
    }
    CheckPosSelectedIcon();
    UpdateCharacterSkin();
    CheckButtonPrice();
}

// Does nothing until a first skeleton has arrived; the callback in ClickClass calls it again then,
// with whatever parts are chosen by that time. The composed skin is kept, since StoreLiveLook and
// ShowOnHome reuse it.
void CustomHeroPanel::UpdateCharacterSkin() {
    if (!previewSkeleton_) return;
    characterSkin =
        CustomHeroLook::Compose(*previewSkeleton_, pathArmor, indexArmor, pathHair, indexHair, pathWeapon, indexWeapon);
    if (skeletonPlayer) CustomHeroLook::Wear(*skeletonPlayer, *characterSkin);
}

// Draws a new part for each of the three tabs, both range ends included, and keeps the class. The
// mark moves to the new part of the open tab.
void CustomHeroPanel::RandomSkin() {
    indexHair = engine::Random::RangeInclusive(1, CustomHeroLook::kHairStyles);
    indexWeapon = engine::Random::RangeInclusive(1, CustomHeroLook::kWeapons);
    indexArmor = engine::Random::RangeInclusive(1, CustomHeroLook::kBodies);
    UpdateCharacterSkin();
    CheckPosSelectedIcon();
    CheckButtonPrice();
}

// Writes the name into the record directly. The draft's class and parts are not copied, so saving
// here does not confirm them.
void CustomHeroPanel::ChangeNameCustom() {
    ObjectPooling* hub = Hub();
    if (!hub || !inputName) return;
    hub->UserEmpty.strCustomName = inputName->text();
    hub->SaveUserEmpty();
}

// The name is not compared, because it is saved apart from the look.
bool CustomHeroPanel::IsSavedChoice() const {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return false;
    const ::UserEmpty& saved = hub->UserEmpty;
    return indexClass == saved.indexClass && indexHair == saved.indexHair && indexArmor == saved.indexArmor &&
           indexWeapon == saved.indexWeapon;
}

// Chooses the button's text from the class record: a price for coins or gems, a video count for
// other locked classes, and CONFIRM for an owned class whose draft differs from the saved look. An
// owned class that matches it, or a missing record, hides the button. It has to run again after a
// change of the draft, the record or the unlock state.
void CustomHeroPanel::CheckButtonPrice() {
    const ElementDataCharacter* record = cacheElementData;
    if (!record) {
        if (objButtonPrice) objButtonPrice->SetActive(false);
        return;
    }
    const auto term = [this](const char* name) {
        if (lcPrice) lcPrice->SetTerm(name);
    };
    const auto param = [this](const char* name, const std::string& value) {
        if (lcParamPrice) lcParamPrice->SetParameterValue(name, value);
    };
    bool show = true;
    if (record->unlockType == UnlockType::UnlockCoin || record->unlockType == UnlockType::UnlockGems) {
        param("valueResource", FighterInfoCard::Number(record->valueUnlock));
        param("iconResource", record->unlockType == UnlockType::UnlockCoin ? "0" : "1");
        term("UnlockResources");
    } else if (record->unlockType != UnlockType::None) {
        // With a valueUnlock of 3 and one video watched, current is 1 and value is 3.
        param("current", FighterInfoCard::Number(record->numberWatchedAds));
        param("value", FighterInfoCard::Number(record->valueUnlock));
        term("UnlockByAds");
    } else if (IsSavedChoice()) {
        show = false;
    } else {
        term("CONFIRM");
    }
    if (objButtonPrice) objButtonPrice->SetActive(show);
}

// Follows the same cases as CheckButtonPrice. For coins and gems it opens a popup and takes no
// payment itself.
void CustomHeroPanel::ClickPrice() {
    ObjectPooling* hub = Hub();
    const ElementDataCharacter* record = cacheElementData;
    if (!hub || !record) return;
    if (record->unlockType == UnlockType::None) {
        ShowConfirmPanel();
        return;
    }
    if (record->unlockType != UnlockType::UnlockCoin && record->unlockType != UnlockType::UnlockGems) {
        // Remembered because the player may select another class before the reward comes in;
        // WatchedAdsUnlock credits this one.
        adClassIndex_ = indexClass;
        AdsController::RequestRewardedAd(TypeAds::WatchAdsUnlockCustomCharacter, this);
        return;
    }
    auto* popups = SharedPopups();
    if (!popups) return;
    const bool coins = record->unlockType == UnlockType::UnlockCoin;
    const float balance = coins ? hub->UserEmpty.golds : hub->UserEmpty.gems;
    // A balance equal to the price is enough: 500 coins buy a class that costs 500.
    if (balance >= record->valueUnlock) {
        if (!popups->m_PopupConfirm) return;
        const CharacterPrivateData stats =
            hub->dataCharacter.GetPrivateData(static_cast<int>(record->name)).value_or(CharacterPrivateData{});
        popups->m_PopupConfirm->SetText(*record, stats);
        popups->m_PopupConfirm->OpenPanel(1, false);
    } else if (popups->m_PopupNotEnoughMoney) {
        popups->m_PopupNotEnoughMoney->SetText(record->unlockType);
        popups->m_PopupNotEnoughMoney->OpenPanel(1, false);
    }
}

void CustomHeroPanel::ShowConfirmPanel() {
    if (popupConfirmCreate) {
        popupConfirmCreate->OpenPanel(1, false);
    } else {
        engine::Log::Error("Custom hero panel: no create confirmation");
    }
}

// Credits one video and saves the count each time, so progress survives leaving the panel. With a
// valueUnlock of 3, the first two videos refresh the button and the third opens the unlock
// celebration.
void CustomHeroPanel::WatchedAdsUnlock() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // Falls back to the selected class when no request was remembered. The memory is cleared next,
    // before any early return, so that a later reward cannot reuse it.
    const int k = CustomHeroLook::IsClass(adClassIndex_) ? adClassIndex_ : indexClass;
    adClassIndex_ = -1;
    if (!CustomHeroLook::IsClass(k)) {
        engine::Log::Error("Custom hero: an unlock video came in with no class to credit");
        return;
    }
    const int id = CustomHeroLook::ClassId(k);
    ElementDataCharacter* record = hub->GetDataCollectElementById(id);
    if (!record) {
        engine::Log::Error("Custom hero: the custom-hero list has no record of class " + std::to_string(id));
        return;
    }
    record->numberWatchedAds += 1;
    hub->SaveCustomData();
    if (record->numberWatchedAds < record->valueUnlock) {
        CheckButtonPrice();
        return;
    }
    auto* popups = SharedPopups();
    if (!popups || !popups->m_PopupUnlockCharacter) return;
    popups->m_PopupUnlockCharacter->SetData(id);
    popups->m_PopupUnlockCharacter->OpenPanel(0, true);
}

// The skeleton and the skin composed on it are stored as a pair; if either is missing, the hub
// keeps its previous look.
void CustomHeroPanel::StoreLiveLook() {
    ObjectPooling* hub = Hub();
    if (!hub || !previewSkeleton_ || !characterSkin) return;
    hub->skeletonDataAssetPlayer = previewSkeleton_;
    hub->skinCustomCharacter = characterSkin;
}

void CustomHeroPanel::ShowOnHome() {
    if (skeletonMainMenu && previewSkeleton_ && characterSkin) {
        CustomHeroLook::Dress(*skeletonMainMenu, previewSkeleton_, *characterSkin);
    }
}

// Before the first class has been chosen indexClass is -1, and the check then keeps the saved look
// from being overwritten.
void CustomHeroPanel::CopyChoiceToRecord() {
    ObjectPooling* hub = Hub();
    if (!hub || !CustomHeroLook::IsClass(indexClass)) return;
    hub->UserEmpty.indexClass = indexClass;
    hub->UserEmpty.indexHair = indexHair;
    hub->UserEmpty.indexArmor = indexArmor;
    hub->UserEmpty.indexWeapon = indexWeapon;
    hub->SaveUserEmpty();
}

void CustomHeroPanel::ConfirmUnlockNewClass() {
    CopyChoiceToRecord();
    StoreLiveLook();
    // The draft has just become the saved look, so nothing is left to confirm.
    if (objButtonPrice) objButtonPrice->SetActive(false);
}

// Reads the lock marks and the price again after the unlock, then makes the draft the live, home
// and saved look.
void CustomHeroPanel::UnlockNewClass() {
    CheckLock_UnlockClass();
    CheckButtonPrice();
    StoreLiveLook();
    ShowOnHome();
    CopyChoiceToRecord();
}

void CustomHeroPanel::ConfirmCreateHero() {
    StoreLiveLook();
    ShowOnHome();
    CopyChoiceToRecord();
    // The confirmation was opened on top of this panel, so it takes two steps back to leave both.
    BackThroughHome();
    BackThroughHome();
}

// A class without a record counts as locked. Both the grey material and the lock mark are set
// either way, so the method can be repeated after an unlock.
void CustomHeroPanel::CheckLock_UnlockClass() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    for (int k = 0; k < CustomHeroLook::kClasses; ++k) {
        const ElementDataCharacter* record = hub->GetDataCollectElementById(CustomHeroLook::ClassId(k));
        const bool locked = !record || record->unlockType != UnlockType::None;
        if (listImgClass[k]) listImgClass[k]->material = locked ? MainMenuCanvas::kMaterialGray : std::string();
        if (objLockClass[k]) objLockClass[k]->SetActive(locked);
    }
}
