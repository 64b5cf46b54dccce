#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/CollectionRecordRef.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Localize;
class LocalizationParamsManager;
class SkeletonGraphic;
class Toggle;
class Transform;
}  // namespace engine

class PanelConfirmCreateCustomCharacter;

// The custom hero panel of the home screen: the five classes with their stats and a live
// preview, dressed with a hair style, a weapon and a body from three tabs of part icons.
// A locked class is bought with gold or gems through the shared confirmation popup or
// unlocked by rewarded ads; an owned one is confirmed into the player record. The saved
// look is also the home screen's hero and the hub's live look, which every custom-hero
// display reads.
class CustomHeroPanel : public PanelBase {
public:
    enum Tab { kTabHair = 0, kTabWeapon = 1, kTabBody = 2, kTabs = 3 };

    PanelConfirmCreateCustomCharacter* popupConfirmCreate = nullptr;
    engine::LocalizationParamsManager* lcParamHP = nullptr;  // each "value"
    engine::LocalizationParamsManager* lcParamATK = nullptr;
    engine::LocalizationParamsManager* lcParamMP = nullptr;
    engine::LocalizationParamsManager* lcParamCrit = nullptr;
    engine::SkeletonGraphic* skeletonPlayer = nullptr;  // the preview
    std::string pathArmor = "Body/Body";
    std::string pathHair = "Hair/Hair";
    std::string pathWeapon = "Weapon/Weapon";
    std::optional<engine::Skin> characterSkin;            // the last composed
    engine::SkeletonGraphic* skeletonMainMenu = nullptr;  // the home screen's hero
    std::map<std::string, std::string> spritesDic;        // the class's icons by sprite name
    std::array<engine::Button*, 5> listTranformClass{};
    int indexHair = 1;
    int indexWeapon = 1;
    int indexArmor = 1;
    int indexClass = -1;
    std::vector<engine::Image*> listImgIcon;  // at least 15
    engine::Transform* trnSelectIcon = nullptr;
    engine::Transform* trnSelectedClass = nullptr;
    std::array<engine::Toggle*, kTabs> toggleTabs{};
    int indexToggleTabClicked = kTabHair;
    std::array<engine::Image*, 5> listImgClass{};
    std::array<engine::GameObject*, 5> objLockClass{};
    engine::GameObject* objButtonPrice = nullptr;
    engine::Localize* lcPrice = nullptr;
    engine::LocalizationParamsManager* lcParamPrice = nullptr;
    CollectionRecordRef cacheElementData;
    engine::InputField* inputName = nullptr;

    void Start() override;
    // Each opening shows the saved look afresh, whatever was left unconfirmed before.
    void FirstOpenPanel() override;

    void ClickClass(int k);
    void ToggleTabClicked(int tab);
    // n: the icon's number, from 1.
    void ClickElementIcon(int n);
    void RandomSkin();
    void ClickPrice();
    void ChangeNameCustom();
    void ShowConfirmPanel();

    // The ads controller, after an earned unlock video.
    virtual void WatchedAdsUnlock();
    // The coin/gem confirmation, confirming while this panel is fully shown.
    void ConfirmUnlockNewClass();
    // The unlock celebration, after it has unlocked a class.
    void UnlockNewClass();
    // The create confirmation.
    void ConfirmCreateHero();

    void LoadIconTab();
    void CheckPosSelectedIcon();
    void CheckButtonPrice();
    void CheckLock_UnlockClass();
    void UpdateCharacterSkin();

private:
    using SkeletonReady = std::function<void(const std::shared_ptr<const engine::SkeletonData>&)>;

    void LoadInitCustom();
    void TakeSavedParts();
    void LoadIconClass();
    // Runs ready with class k's skeleton: at once when it is loaded, else once its load has
    // completed, while this panel still exists; a failed load is logged and runs nothing.
    void WithClassSkeleton(int k, SkeletonReady ready);
    void StoreLiveLook();
    void ShowOnHome();
    void CopyChoiceToRecord();
    bool IsSavedChoice() const;
    int CurrentPart() const;
    int PartCount(int tab) const;

    std::shared_ptr<const engine::SkeletonData> previewSkeleton_;
    int adClassIndex_ = -1;  // the class whose unlock video is on
};
