/*
 * Builds the fight scene's result screen and dialogue panel in code, creating the object tree and
 * storing its pieces in the fields of the components that run it. BuildResult makes one
 * WinLoseStory and passes it through BuildWin, BuildLose and BuildRewardFighter, which fill
 * different fields of that same screen. Button callbacks hold raw pointers to components that live
 * in the same tree as the buttons. Both entry points create an inactive root, wire everything
 * below it and activate it last, so new wiring belongs before that final SetActive.
 */
#include "modes/story/StoryFightBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "modes/story/ComingSoonStory.h"
#include "modes/story/PopupUnlockInStory.h"
#include "modes/story/StoryConversation.h"
#include "modes/story/WinLoseStory.h"

namespace StoryFightBuilder {

namespace {

using engine::GameObject;
using engine::Transform;
using uibuild::Child;
using uibuild::HiddenGroup;
using uibuild::NewBanner;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewText;

void BuildWin(WinLoseStory& screen, Transform* root) {
    engine::CanvasGroup* win = HiddenGroup(root, "Win");
    screen.cgWin = win;
    Transform* panel = win->transform;
    screen.skeletonWin = NewBanner(panel, "SkeletonWin");
    // A star's image and animation share an index: imgStars[1] is Star1 and skeletonStars[1] is
    // StarAnim1. The animations are appended while the images fill existing slots, so the pairing
    // needs skeletonStars to be empty beforehand and this function to run once per screen.
    for (size_t s = 0; s < screen.imgStars.size(); ++s) {
        screen.imgStars[s] = NewImage(panel, "Star" + std::to_string(s), "StarOff");
        screen.skeletonStars.push_back(NewBanner(panel, "StarAnim" + std::to_string(s)));
    }
    screen.objRewardGold = Child(panel, "RewardGold");
    screen.txtRewardGolds = NewText(screen.objRewardGold->transform, "TxtGold", "0");
    screen.objRewardGem = Child(panel, "RewardGem");
    screen.txtRewardGems = NewText(screen.objRewardGem->transform, "TxtGem", "0");
    screen.objRewardCharacter = Child(panel, "RewardCharacter");
    screen.imgRewardCharacter = NewImage(screen.objRewardCharacter->transform, "ImgAvatar");

    // The callbacks copy this pointer, so they keep working after this function returns, for as
    // long as the screen exists.
    WinLoseStory* self = &screen;
    // The offer, the result buttons and the tutorial part start inactive with their buttons
    // already wired, so showing one takes no more than activating its stored object.
    screen.objWatchAdsX3Resource = Child(panel, "WatchAdsX3", false);
    Transform* offer = screen.objWatchAdsX3Resource->transform;
    NewButton(offer, "BtnWatch", [self] { self->ShowAdsIncreaseResource(); });
    screen.imgSliderWaitX3 = NewImage(offer, "SliderWait");
    // The button's object is stored rather than the button, so the screen can switch it separately
    // from the rest of the offer.
    screen.objNoThanks = NewButton(offer, "BtnNoThanks", [self] { self->ClickNothank(); })->gameObject;

    screen.objResultStory = Child(panel, "Result", false);
    Transform* buttons = screen.objResultStory->transform;
    screen.objNextButton = NewButton(buttons, "BtnNext", [self] { self->NextStory(); })->gameObject;
    NewButton(buttons, "BtnReplay", [self] { self->ReplayStory(); });
    NewButton(buttons, "BtnHome", [self] { self->HomeStory(); });

    screen.objTutorialUnlockedCustom = Child(panel, "TutorialUnlockedCustom", false);
    NewButton(screen.objTutorialUnlockedCustom->transform, "BtnGo", [self] { self->GoToUnlockCustomCharacter(); });
}

// The revive offer and the lose screen are two sibling groups, so either can be shown without the
// other.
void BuildLose(WinLoseStory& screen, Transform* root) {
    WinLoseStory* self = &screen;
    engine::CanvasGroup* revive = HiddenGroup(root, "Revive");
    screen.cgRevive = revive;
    NewButton(revive->transform, "BtnWatch", [self] { self->ShowAdRevive(); });
    NewButton(revive->transform, "BtnNo", [self] { self->ClickBtnNoRevive(); });
    screen.imgSliderRevive = NewImage(revive->transform, "Slider");

    engine::CanvasGroup* lose = HiddenGroup(root, "Lose");
    screen.cgLose = lose;
    screen.skeletonLose = NewBanner(lose->transform, "SkeletonLose");
    NewButton(lose->transform, "BtnReplay", [self] { self->ReplayClick(); });
    NewButton(lose->transform, "BtnAdsReplay", [self] { self->ClickShowAdsLoseReplay(); });
    NewButton(lose->transform, "BtnQuit", [self] { self->QuitVersus(); });
}

// The popup has its own component, but its confirm button calls GetNewCharacter on the result
// screen, so what follows the presentation is decided by WinLoseStory and not by the popup.
void BuildRewardFighter(WinLoseStory& screen, Transform* root) {
    engine::CanvasGroup* group = HiddenGroup(root, "PopupUnlockInStory");
    auto* popup = group->gameObject->AddComponent<PopupUnlockInStory>();
    popup->cgThis = group;
    Transform* panel = group->transform;
    popup->imgPanel = NewImage(panel, "Backdrop");
    popup->m_skeletonGraphic = Child(panel, "Figure")->AddComponent<engine::SkeletonGraphic>();
    popup->imgWhite = NewImage(panel, "White");
    // Inactive on its own account besides being in a hidden group, so showing the popup's group
    // does not bring the white image up with it.
    popup->imgWhite->gameObject->SetActive(false);
    popup->particleSystem_Effect_Buy_Hero = Child(panel, "EffectBuyHero")->AddComponent<engine::ParticleSystem>();
    popup->particleSystem_Effect_FireWork = Child(panel, "EffectFireWork")->AddComponent<engine::ParticleSystem>();
    GameObject* appear = Child(panel, "Appear");
    popup->canvasGroup_Group_Appear = appear->AddComponent<engine::CanvasGroup>();
    popup->lcName =
        NewText(appear->transform, "TxtName")->gameObject->AddComponent<engine::LocalizationParamsManager>();
    WinLoseStory* self = &screen;
    NewButton(appear->transform, "BtnConfirm", [self] { self->GetNewCharacter(); });
    screen.popupUnlockCharacter = popup;

    engine::CanvasGroup* notice = HiddenGroup(root, "ComingSoon");
    auto* comingSoon = notice->gameObject->AddComponent<ComingSoonStory>();
    NewButton(notice->transform, "BtnClose", [comingSoon] { comingSoon->ClosePopup(); });
    screen.comingSoon = comingSoon;
}

}  // namespace

void BuildResult(Transform* canvas) {
    // Built inactive, so that the screen wakes with its fields in place.
    GameObject* root = Child(canvas, "WinLoseStory", false);
    // The screen has to exist first, because the three builders write straight into its fields.
    auto* screen = root->AddComponent<WinLoseStory>();
    BuildWin(*screen, root->transform);
    BuildLose(*screen, root->transform);
    BuildRewardFighter(*screen, root->transform);
    root->SetActive(true);
}

// Leaves the state StoryConversation expects before its first Open: group hidden, figures and text
// panel at their off positions, Next and Skip inactive.
void BuildConversation(Transform* canvas) {
    // The skip button stays outside the panel's group, which takes no input while a line is typed.
    GameObject* root = Child(canvas, "StoryConversation", false);
    // Awake looks for the audio source on this same object, so it must be here before the root is
    // activated; otherwise the lines are typed without sound.
    root->AddComponent<engine::AudioSource>();
    auto* dialogue = root->AddComponent<StoryConversation>();
    GameObject* panelObject = Child(root->transform, "Panel");
    // The group sits on the child panel, and setting the field now makes Awake skip its own
    // lookup, which would search the root instead.
    dialogue->cgThis = panelObject->AddComponent<engine::CanvasGroup>();
    dialogue->cgThis->SetShown(false);
    Transform* panel = panelObject->transform;
    dialogue->skeletonPlayer = Child(panel, "SkeletonPlayer")->AddComponent<engine::SkeletonGraphic>();
    // Starting at the off position lets the first line slide its speaker in: the player travels
    // from x -500 to 170, while the other figure is already at its own off position of 500.
    dialogue->skeletonPlayer->transform->SetLocalPosition(dialogue->posOffPlayer);
    dialogue->skeletonNpc = Child(panel, "SkeletonNpc")->AddComponent<engine::SkeletonGraphic>();
    dialogue->skeletonNpc->transform->SetLocalPosition(dialogue->posOffNpc);
    // The text and both speaker markers are children of this transform, so they travel with it
    // between y -150 and 150.
    dialogue->rectPanelShow = Child(panel, "PanelShow")->transform;
    dialogue->rectPanelShow->SetLocalPosition(dialogue->posOffPanelShow);
    dialogue->txtConversation = NewText(dialogue->rectPanelShow, "TxtConversation");
    dialogue->objToldPlayer = Child(dialogue->rectPanelShow, "ToldPlayer", false);
    dialogue->objToldNpc = Child(dialogue->rectPanelShow, "ToldNpc", false);
    // Next belongs to the panel's group, so switching the group's interactable flag covers it as
    // well, besides its own active state.
    dialogue->objNext = NewButton(panel, "BtnNext", [dialogue] { dialogue->NextConversationStart(); })->gameObject;
    dialogue->objNext->SetActive(false);
    dialogue->objSkip = NewButton(root->transform, "BtnSkip", [dialogue] { dialogue->Skip(); })->gameObject;
    dialogue->objSkip->SetActive(false);
    dialogue->soundText = engine::AudioClip::Get("soundText");
    root->SetActive(true);
}

}  // namespace StoryFightBuilder
