#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "flow/home/PanelBase.h"
#include "modes/story/ElementStory.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class BossStoryClickPopup;
class PanelStoryInforElement;
class PopupRewardStory;

// The strip of chapter pages: the page it stands on, never before the first.
struct ChapterPageStrip {
    int page = 0;
    void GoToPage(int index) { page = index < 0 ? 0 : index; }
};

// The story's chapter map: one chapter page at a time with its 18 level nodes, their stars,
// the marker on the level to play next, the leader and boss avatars, the boss reward notice
// and the chapter's star milestones. A chapter the records do not hold is clamped to one
// they do.
class StoryController : public PanelBase {
public:
    static constexpr int kNodes = 18;
    static constexpr int kLeaderNode = 8;
    static constexpr int kBossNode = 17;
    static constexpr float kStarsPerChapter = 54;

    static engine::Ref<StoryController> THIS;

    int indexBigMap = -1;
    int maxBigMapOpen = 0;
    std::vector<Story::ElementStory*> listElements;
    std::vector<std::string> stringMapNames;
    engine::GameObject* objArrow = nullptr;
    engine::GameObject* objLockMap = nullptr;
    engine::Text* txtMapName = nullptr;
    engine::Transform* trnChooseList = nullptr;
    std::vector<engine::Transform*> listTrnParent;
    std::vector<engine::Image*> imgScrollBgs;
    std::vector<engine::GameObject*> objLockScrollMaps;
    engine::Image* imgBoss1 = nullptr;
    engine::Image* imgBoss2 = nullptr;
    std::vector<std::string> sprBossAvatar;
    PanelBase* chooseFightCharacterPanel = nullptr;
    PanelStoryInforElement* panelStoryInfor = nullptr;
    ChapterPageStrip scrollSnap;
    engine::GameObject* objNotification = nullptr;
    BossStoryClickPopup* bossClickBossPopup = nullptr;
    int idCharacterNotification = 0;
    engine::SkeletonGraphic* skeletonBoss1 = nullptr;
    engine::SkeletonGraphic* skeletonBoss2 = nullptr;
    PopupRewardStory* popupRewardStory = nullptr;
    engine::Image* imgGift = nullptr;
    engine::Image* imgSilderStar = nullptr;
    std::array<engine::Image*, 3> imgStarCollected{};
    engine::Tween tweenGift;

    void OnAwake() override;
    void Start() override;
    void FirstOpenPanel() override;

    void InitStart();
    void ClickBigMap(int indexMap);
    void SetLock_UnlockScroll();
    engine::Routine IeWaitScroll();
    void Lock_UnlockMap(bool isUnlock, int indexBigMap);
    void CheckIsHaveGift(int indexMap);
    void ClickNotification();
    void ChangeCharacterStory();
    void ClickReward();

private:
    int Pages() const { return static_cast<int>(listTrnParent.size()); }
    void ShowBossNode(int chapter);
    void PlayGift(bool on);
};
