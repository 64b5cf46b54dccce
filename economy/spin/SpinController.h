#pragma once

#include <string>
#include <vector>

#include "core/hub/CollectionRecordRef.h"
#include "core/records/RewardElement.h"
#include "economy/spin/SpinData.h"
#include "economy/spin/WheelMotion.h"
#include "engine/core/Routine.h"
#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class LocalizationParamsManager;
class Text;
class Transform;
}  // namespace engine

class PopupNotEnoughMoney;
class PopupUnlockCharacter;

// The fighter slot's picture while its fighter is locked.
struct CharacterSpin {
    std::string sprAvatar;
};

// The lucky spin: a page of the home screen (its object is named "LuckySpinPanel") with a
// wheel of eight prize slots, spun for free every 900 s, for 300 gold, for a rewarded video,
// or ten times at once for gems. Slot 7 pays fighter 62 while it is locked and 40 gems once
// owned; every spin counts towards fighter 76, claimed once the count reaches its unlock
// value. A spin is paid for, its prize credited (or its fighter unlocked) and its count
// kept in one save when it starts, so a game stopped while the wheel turns loses nothing;
// the prize is shown once the wheel rests on its slot. isCanRotateSpin locks the panel (and
// the home screen's back button) from the request of a spin until its prize is shown.
class SpinController : public PanelBase {
public:
    static constexpr float kFreeSpinSeconds = 900;
    static constexpr float kGoldSpinPrice = 300;
    static constexpr int kTenSpins = 10;
    static constexpr int kOwnedFighterGems = 40;
    static constexpr int kSpinCountFighter = 76;  // C_54BrannocForm
    static constexpr float kPrizeDelay = 0.3f;

    engine::Transform* rectRotate = nullptr;
    int currentSpin = 0;
    float numberGemSpend10Roll = 0;  // from the wheel's table
    bool isCanRotateSpin = false;
    engine::WaitForSeconds waitTimeSpin{WheelMotion::kStepSeconds};
    std::vector<PercentRoll> percentRotate;
    CharacterSpin listCharacterSpin;
    engine::GameObject* objTimeToFreeRoll = nullptr;
    engine::GameObject* objFree = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objClaimed = nullptr;
    engine::Text* txtTimeToFree = nullptr;
    engine::Text* txtName = nullptr;
    engine::LocalizationParamsManager* lcHp = nullptr;
    engine::LocalizationParamsManager* lcAtk = nullptr;
    engine::LocalizationParamsManager* lcMp = nullptr;
    engine::LocalizationParamsManager* lcCrit = nullptr;
    engine::LocalizationParamsManager* lcNumberRoll10Time = nullptr;  // "SPINROLL"
    engine::LocalizationParamsManager* lcParamNumberSpin = nullptr;   // "SpinRoll"
    CollectionRecordRef characterUnlockBySpin;
    std::string stringBuilder;
    engine::WaitForSeconds waitOneSec{1};
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;  // the collection screen's when not wired
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;  // the collection screen's when not wired
    std::string sprGems;
    engine::Image* imgCharacter = nullptr;
    engine::Text* txtGem = nullptr;
    engine::GameObject* objNotificationRotateFree = nullptr;
    engine::GameObject* imgLockSpin = nullptr;
    bool isRoll10Time = false;

    void OnAwake() override;
    void Start() override;
    void FirstOpenPanel() override;

    // Buttons.
    void ClickSpinRotateFree();
    void RollSpinBy300Gold();
    void ShowAds();
    void Roll10Time();
    void ClickClaimCharacter();

    // The ads controller's calls for a spin video: earned, or closed (or never shown).
    virtual void RewardWatchVideoToSpin();
    virtual void CloseAdNotComplete();

    int GetIndexRotated() const;
    void IncreaseRollSpin(int numberRoll);
    void CheckRotateSpin();
    void GetInfor();
    void GetLuckyCharacter();
    void ChangeSpinCharacter();
    // True from the first step of the wheel until it rests.
    bool IsTurning() const { return isTurning_; }
    const WheelMotion& Wheel() const { return wheel_; }

private:
    // What a spin pays, decided and saved when it starts.
    struct Prize {
        std::vector<RewardElement> lines;
        bool celebratesFighter = false;  // a single spin won the locked fighter: its celebration shows
    };

    void Lock(bool locked);
    bool PrizeFighterLocked() const;
    // The line a roll pays; a fighter roll unlocks the fighter or, owned, pays 40 gems.
    RewardElement PayRoll(int slot, Prize& prize, bool single);
    void StartSpin(int typeRotate, int spins);
    engine::Routine SpinRotate(int typeRotate);
    void HandOver(int typeRotate);
    void StartFreeCountdown(float seconds);
    engine::Routine IeShowTime(float time);
    PopupNotEnoughMoney* NotEnoughPopup() const;
    PopupUnlockCharacter* UnlockPopup() const;

    WheelMotion wheel_;
    Prize prize_;
    bool isTurning_ = false;
    engine::Coroutine countdown_;
};
