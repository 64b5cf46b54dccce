#pragma once

#include <string>

#include "core/records/TypeAds.h"
#include "economy/currency/CurrencySprites.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PopupUnlockCharacter;

// The home screen's ad gift, driven by remote configuration: a fighter while it is locked,
// or an amount of gold or gems once per amount, taken by watching a rewarded ad. Registered
// as THIS (the last one built). The offer is worked out once per home-scene start, when the
// device is online and the remote values have come.
class PanelGift : public PanelBase {
public:
    static constexpr float kCheckDelay = 0.2f;
    inline static const std::string kStoredCharacter = "AdsGiftCharacter";
    inline static const std::string kStoredGold = "GiftGold";
    inline static const std::string kStoredGem = "GiftGem";

    static engine::Ref<PanelGift> THIS;

    PopupUnlockCharacter* panelUnlockCharacter = nullptr;
    TypeAds typeAdsGift = TypeAds::None;
    engine::Button* btnGift = nullptr;                  // the home screen's gift button
    engine::GameObject* objNotificationGift = nullptr;  // its dot
    engine::GameObject* objPanelCharacterGift = nullptr;
    engine::Text* txtname = nullptr;
    engine::LocalizationParamsManager* lcHp = nullptr;  // each "value"
    engine::LocalizationParamsManager* lcMp = nullptr;
    engine::LocalizationParamsManager* lcAtk = nullptr;
    engine::LocalizationParamsManager* lcCrit = nullptr;
    engine::SkeletonGraphic* skeletonCharacter = nullptr;
    engine::GameObject* objPanelGoldGem = nullptr;
    engine::Image* imgGoldGem = nullptr;
    std::string sprGold = kGoldGemSprites[0];
    std::string sprGem = kGoldGemSprites[1];
    engine::Text* txtGoldGemValue = nullptr;
    int valueCharacter = 0;
    int valueGolds = 0;
    int valueGems = 0;
    engine::WaitForSeconds waitOnesec{1.0f};

    void OnAwake() override;
    void Start() override;

    void ClickWatchAds();
    // The ads controller, once the gift's video is watched; virtual so that a test can see
    // the calls without their effects.
    virtual void RewardGift();
    virtual void RewardAdsGolds();
    virtual void RewardAdsGems();

    void CheckAdsGift(TypeAds kind);
    void EnableGift(TypeAds kind);
    void DisableGift();

private:
    engine::Routine OfferGift();
    engine::Routine CheckAfterDelay(TypeAds kind);
    bool OfferFighter();
    void ShowAmount(const std::string& sprite, int amount);
    void TakeAmount(int amount, bool gold);

    int offeredCharacter_ = 0;
};
