/*
 * Builds the home scene's story map, level panel and two popups, and links them into one
 * StoryController, which Build returns. The map's lists run in parallel, so the order in which the
 * loops append is what ties an index to its objects. The level panel and the popups are created on
 * the canvas beside the map panel, and the map reaches them through the pointers Build stores
 * last. Button callbacks capture raw component pointers, so those components have to live as long
 * as their buttons.
 */
#include "modes/story/StoryHomeBuilder.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "modes/story/BossStoryClickPopup.h"
#include "modes/story/ElementStory.h"
#include "modes/story/PanelStoryInforElement.h"
#include "modes/story/PopupRewardStory.h"
#include "modes/story/StoryController.h"
#include "modes/story/StoryLookup.h"
#include "modes/story/StoryMapArt.h"

namespace StoryHomeBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewText;

// Puts the parameter component on the text's own object and returns that component, so a caller
// that wants the text has to go through its gameObject.
engine::LocalizationParamsManager* NewLabel(Transform* parent, const std::string& name) {
    return NewText(parent, name)->gameObject->AddComponent<engine::LocalizationParamsManager>();
}

// The kind depends on the position alone and not on the chapter. With the leader at 8 and the boss
// at 17, as StoryMapArt counts them, node 9 is Normal.
Story::TypeElementStory KindOf(int node) {
    if (node == StoryController::kBossNode) return Story::TypeElementStory::Boss;
    if (node == StoryController::kLeaderNode) return Story::TypeElementStory::Leader;
    return Story::TypeElementStory::Normal;
}

// Children in the order the node reads them: three stars, its icon, then a leader's or
// boss's frame.
Story::ElementStory* BuildNode(Transform* nodes, int j, StoryController* map) {
    GameObject* object = Child(nodes, "Node" + std::to_string(j));
    // The button and image go on the node's own object ahead of ElementStory, so they are already
    // there when that component is added.
    object->AddComponent<engine::Button>();
    object->AddComponent<engine::Image>();
    std::vector<engine::Image*> stars;
    for (int s = 0; s < 3; ++s)
        stars.push_back(NewImage(object->transform, "Star" + std::to_string(s), StoryMapArt::kStarOff));
    // The icon is child 3, after the stars at 0 to 2. The frame becomes child 4 and is absent on a
    // Normal node, so code that reads children by index must check the kind before asking for it.
    NewImage(object->transform, "Icon");
    const Story::TypeElementStory kind = KindOf(j);
    if (kind != Story::TypeElementStory::Normal) NewImage(object->transform, "BossFrame");
    auto* node = object->AddComponent<Story::ElementStory>();
    node->typeElement = kind;
    node->listImgStar = stars;
    node->map = map;
    return node;
}

void BuildPages(StoryController* map, Transform* root) {
    Transform* pages = Child(root, "Pages")->transform;
    // Each pass appends one entry to the page lists and two to sprBossAvatar, so page k is at
    // index k while its leader and boss avatars are at 2k and 2k + 1; for k = 3 those are 6 and 7.
    // An entry skipped for one page would shift the later ones.
    for (int k = 0; k < StoryLookup::kMaxChapters; ++k) {
        engine::Button* page = NewButton(pages, "Page" + std::to_string(k), [map, k] { map->ClickBigMap(k); });
        map->listTrnParent.push_back(page->transform);
        engine::Image* background = page->gameObject->AddComponent<engine::Image>();
        // Pages start with the gray material, so the map has to change it for a chapter that
        // should look open.
        background->material = StoryMapArt::kMaterialGray;
        map->imgScrollBgs.push_back(background);
        map->objLockScrollMaps.push_back(Child(page->transform, "Lock"));
        map->stringMapNames.push_back("MapName" + std::to_string(k));
        map->sprBossAvatar.push_back(StoryMapArt::BossAvatar(2 * k));
        map->sprBossAvatar.push_back(StoryMapArt::BossAvatar(2 * k + 1));
    }
    // The nodes hang below the root and not below a page, so there is one set for the whole map
    // instead of one per chapter. They are appended in order, which makes listElements[j] the
    // object Node j.
    map->trnChooseList = Child(root, "Nodes")->transform;
    for (int j = 0; j < StoryController::kNodes; ++j)
        map->listElements.push_back(BuildNode(map->trnChooseList, j, map));
    map->objArrow = Child(root, "Arrow");
}

void BuildChapterParts(StoryController* map, Transform* root) {
    // The map name is a child of this inactive object, so it stays out of sight until LockMap is
    // activated.
    map->objLockMap = Child(root, "LockMap", false);
    map->txtMapName = NewText(map->objLockMap->transform, "TxtMapName");
    map->imgBoss1 = NewImage(root, "ImgBoss1");
    map->imgBoss2 = NewImage(root, "ImgBoss2");
    map->skeletonBoss1 = Child(root, "SkeletonBoss1")->AddComponent<engine::SkeletonGraphic>();
    map->skeletonBoss2 = Child(root, "SkeletonBoss2")->AddComponent<engine::SkeletonGraphic>();
    // The click is wired now, but the object starts inactive, so the notice appears when the map
    // activates it.
    map->objNotification = NewButton(root, "Notification", [map] { map->ClickNotification(); })->gameObject;
    map->objNotification->SetActive(false);
    engine::Button* gift = NewButton(root, "Gift", [map] { map->ClickReward(); });
    map->imgGift = gift->gameObject->AddComponent<engine::Image>();
    map->imgSilderStar = NewImage(root, "StarBar");
    for (size_t s = 0; s < map->imgStarCollected.size(); ++s) {
        map->imgStarCollected[s] = NewImage(root, "MilestoneStar" + std::to_string(s), StoryMapArt::kStarOff);
    }
    NewButton(root, "BtnChangeHero", [map] { map->ChangeCharacterStory(); });
}

PanelStoryInforElement* BuildLevelPanel(Transform* canvas) {
    GameObject* object = Child(canvas, "PanelStoryInfor");
    // Hidden through the canvas group while the object itself stays active, so showing the panel
    // goes through the group and not through SetActive.
    object->AddComponent<engine::CanvasGroup>()->SetShown(false);
    auto* panel = object->AddComponent<PanelStoryInforElement>();
    Transform* root = object->transform;
    panel->txtPlayerName = NewText(root, "TxtPlayerName");
    panel->txtNPCName = NewText(root, "TxtNpcName");
    // The slots of objReward are fixed: 0 is gold, 1 is gems and 2 is the character. Slot 2 alone
    // starts inactive, so a level that gives a fighter has to switch it on.
    panel->objReward[0] = Child(root, "RewardGold");
    panel->txtGold = NewText(panel->objReward[0]->transform, "TxtGold");
    panel->objReward[1] = Child(root, "RewardGem");
    panel->txtGems = NewText(panel->objReward[1]->transform, "TxtGem");
    panel->objReward[2] = Child(root, "RewardCharacter", false);
    panel->imgCharacterReward = NewImage(panel->objReward[2]->transform, "ImgAvatar");
    panel->lcHpPlayer = NewLabel(root, "HpPlayer");
    panel->lcMpPlayer = NewLabel(root, "MpPlayer");
    panel->lcAtkPlayer = NewLabel(root, "AtkPlayer");
    panel->lcCritPlayer = NewLabel(root, "CritPlayer");
    panel->lcHpNPC = NewLabel(root, "HpNpc");
    panel->lcMpNPC = NewLabel(root, "MpNpc");
    panel->lcAtkNPC = NewLabel(root, "AtkNpc");
    panel->lcCritNPC = NewLabel(root, "CritNpc");
    panel->skeletonPlayer = Child(root, "SkeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    panel->skeletonNPC = Child(root, "SkeletonNpc")->AddComponent<engine::SkeletonGraphic>();
    for (size_t s = 0; s < panel->imgStars.size(); ++s) {
        panel->imgStars[s] = NewImage(root, "Star" + std::to_string(s), StoryMapArt::kStarOff);
    }
    // Calls the level panel's own ChangeCharacterStory; the button of the same name in
    // BuildChapterParts calls the map's.
    NewButton(root, "BtnChangeHero", [panel] { panel->ChangeCharacterStory(); });
    NewButton(root, "BtnFight", [panel] { panel->FightStory(); });
    // Tut1 is itself a button, so pressing it runs TabToEndTut, whereas Tut2 is a plain object
    // with no callback.
    panel->objTut1 = NewButton(root, "Tut1", [panel] { panel->TabToEndTut(); })->gameObject;
    panel->objTut2 = Child(root, "Tut2");
    return panel;
}

PopupRewardStory* BuildMilestonePopup(Transform* canvas) {
    auto* popup = uibuild::NewPanel<PopupRewardStory>(canvas, "PopupRewardStory");
    Transform* root = popup->transform;
    popup->paramCollectStar = NewLabel(root, "TxtCollectStar");
    // Index s means the same milestone in each of the popup's arrays. A step starts as not yet
    // claimable: both claimed marks and the claim button are inactive, and CanotClaim is left
    // active.
    for (size_t s = 0; s < 3; ++s) {
        Transform* step = Child(root, "Milestone" + std::to_string(s))->transform;
        popup->sliderRewards[s] = NewImage(step, "Slider");
        popup->txtProgress[s] = NewText(step, "TxtProgress");
        popup->txtValues[s] = NewText(step, "TxtValue");
        popup->objClaimed[s] = Child(step, "Claimed", false);
        popup->objGrayClaimed[s] = Child(step, "GrayClaimed", false);
        // Each callback needs its own copy of the number, because s changes with every pass and is
        // gone after the loop. The button in Milestone2 therefore calls ClickReward(2).
        const int gift = static_cast<int>(s);
        popup->objCanClaim[s] = NewButton(step, "BtnClaim", [popup, gift] { popup->ClickReward(gift); })->gameObject;
        popup->objCanClaim[s]->SetActive(false);
        popup->objCanotClaim[s] = Child(step, "CanotClaim");
    }
    // Closing goes through BackThroughHome and not through a method of the popup; the boss popup
    // does the same.
    NewButton(root, "ButtonClose", BackThroughHome);
    return popup;
}

BossStoryClickPopup* BuildBossPopup(Transform* canvas) {
    auto* popup = uibuild::NewPanel<BossStoryClickPopup>(canvas, "BossStoryClickPopup");
    Transform* root = popup->transform;
    popup->imgRewardCharacter = NewImage(root, "ImgRewardCharacter");
    popup->txtRewardGold = NewText(root, "TxtRewardGold");
    popup->txtRewardGem = NewText(root, "TxtRewardGem");
    NewButton(root, "ButtonClose", BackThroughHome);
    return popup;
}

}  // namespace

StoryController* Build(Transform* canvas) {
    // A named local, so the scope covers every panel made below and ends only when Build returns,
    // after the pointers between the panels are set. An unnamed temporary would end on this line.
    engine::World::ConstructionScope scope;
    auto* map = uibuild::NewPanel<StoryController>(canvas, "StoryMapPanel", "STORYMODE");
    BuildPages(map, map->transform);
    BuildChapterParts(map, map->transform);
    map->panelStoryInfor = BuildLevelPanel(canvas);
    map->popupRewardStory = BuildMilestonePopup(canvas);
    map->bossClickBossPopup = BuildBossPopup(canvas);
    return map;
}

}  // namespace StoryHomeBuilder
