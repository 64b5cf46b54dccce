#pragma once

#include <string>
#include <vector>

#include "core/records/RewardElement.h"
#include "engine/core/Routine.h"
#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
}  // namespace engine

class UserEmpty;

// How the reward tiles are arranged: one row of columns for fewer than six lines, two from six on.
struct GridLayout {
    int constraintCount = 1;
};

// The shared reward popup of the home scene: it shows a list of reward lines as tiles and
// pays them on its claim, plainly or after a rewarded video that doubles or triples the
// whole reward. It keeps its own copy of the lines it is given.
//
// Two kinds of grant open it. An unpaid grant (OpenPopup) is paid by the claim. An owed
// grant (OpenPopupOwed) is one the opening screen has already credited, in the same save
// that records what it owes (CreditLines helps with that), so that a game stopped before
// the claim loses nothing; its claim pays only what a watched video adds.
class PopupReward : public PanelBase {
public:
    static constexpr int kSpinPrizeFighter = 62;  // C_45HarvokForm
    static constexpr int kTwoRowsFrom = 6;
    static constexpr float kCountdownStep = 0.02f;

    float totalGold = 0;
    float totalGem = 0;
    float totalTicket = 0;
    engine::GameObject* objVideoReward = nullptr;
    engine::GameObject* objBtnNothanks = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::Localize* lcVideoReward = nullptr;
    engine::Image* imgSliderVideoReward = nullptr;
    TypeRewardPopup m_typeReward = TypeRewardPopup::Claim;
    float timeEffect = 1.5f;                          // the countdown before the decline button shows
    std::vector<engine::GameObject*> listObjRewards;  // tile i shows line i
    std::vector<engine::Text*> listTxtRewards;
    std::vector<engine::Image*> listImgRewards;
    std::vector<RewardElement> m_listReward;
    int valueXReward = 1;
    GridLayout gridLayout;
    engine::LocalizationParamsManager* lcParamYourTicket = nullptr;  // "value": the player's tickets
    bool isGetSpinCharacter = false;
    bool m_isUnlockPackCharacter = false;

    void OnAwake() override;

    // An unpaid grant: the claim pays every line (times the multiplier after a video).
    void OpenPopup(const std::vector<RewardElement>& listReward, TypeRewardPopup type, bool isUnlockPackCharacter);
    // An owed grant, already credited by the caller: the claim pays only what a video adds.
    void OpenPopupOwed(const std::vector<RewardElement>& listReward, TypeRewardPopup type, bool isUnlockPackCharacter);
    // Adds the gold, gem and ticket lines to the player record without saving it, for the
    // caller to save together with the record of what it owes.
    static void CreditLines(const std::vector<RewardElement>& listReward, UserEmpty& player);

    void ClickVideoReward();
    // The ads controller's call after a doubling or tripling video was watched to its end.
    void WatchedVideoReward();
    void AdsNotComplete();
    void Claim();

private:
    void Open(const std::vector<RewardElement>& listReward, TypeRewardPopup type, bool isUnlockPackCharacter,
              bool owed);
    void ShowTile(size_t index, const std::string& sprite, const std::string& text);
    void ShowClaimOnly();
    void PayCurrency(float gold, float gem);
    void PayTickets(float tickets);
    void UnlockPackCharacters();
    void OpenSpinCelebration();
    engine::Routine DelayVideoReward();

    // What the opener has already credited (an owed grant); zero for an unpaid one.
    float owedGold_ = 0;
    float owedGem_ = 0;
    float owedTicket_ = 0;
    bool videoOffered_ = false;  // a watched video may still multiply the reward
    bool claimed_ = false;
    engine::Coroutine countdown_;
};
