/*
 * Builds the fight scene as an object tree in code and registers the builder under the scene name
 * "GamePlay". BuildGamePlay creates the GameManager first, inactive, then passes it to the
 * helpers, which create the camera, top bar and notices and store pointers to them in its fields.
 * The pause popup comes before the top bar, whose button calls it, and the HUD before the
 * tutorial, which is given the player's part of it. Activating the manager is the last step.
 */
#include "flow/match/GamePlayScene.h"

#include <functional>
#include <utility>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/Camera.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/CameraShake.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/VariableJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "fight/FightHudBuilder.h"
#include "fight/FighterTemplates.h"
#include "flow/GameManager.h"
#include "flow/UiBuilder.h"
#include "flow/home/PanelBase.h"
#include "flow/match/PopupPauseController.h"
#include "flow/settings/SettingController.h"
#include "flow/settings/SettingPanelBuilder.h"
#include "modes/bosshunt/BossHuntFightBuilder.h"
#include "modes/pvp/PvpResultBuilder.h"
#include "modes/story/StoryFightBuilder.h"
#include "modes/survival/SurvivalFightBuilder.h"
#include "modes/tournament/TouramentFightBuilder.h"
#include "modes/tutorial/ControllerPhaseTutorial.h"
#include "modes/tutorial/TutorialSceneBuilder.h"
#include "modes/versus/VersusResultBuilder.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The tutorial opponent is the scene's own fighter, built like the opponent of that id.
constexpr int kTutorialOpponentId = 72;

// The camera shakes of a fight: amplitude per axis in world units, swings per second,
// seconds until it has faded out.
const std::pair<const char*, engine::ShakePreset> kFightShakes[] = {
    // Hit reactions: a plain hit jolts, a lock holds a fast tremor, knock-backs and pushes swing sideways.
    {"ShakeHit", {{0.08f, 0.08f}, 25, 0.15f}},
    {"ShakeLock", {{0.12f, 0.12f}, 30, 0.25f}},
    {"ShakeKnock", {{0.25f, 0.15f}, 20, 0.3f}},
    {"ShakePush", {{0.3f, 0.1f}, 18, 0.35f}},
    // Charging energy hums; a transformation rocks the whole view.
    {"ShakeBuff", {{0.06f, 0.1f}, 30, 0.5f}},
    {"ShakeTranform", {{0.3f, 0.3f}, 15, 0.8f}},
    // Skills: the charge cinematic and a new survival opponent, each hit of a skill's hit
    // sequence, and the push that ends it.
    {"SkillShake", {{0.2f, 0.2f}, 20, 0.5f}},
    {"SkillShakeLock", {{0.1f, 0.1f}, 30, 0.12f}},
    {"SkillShakePush", {{0.35f, 0.2f}, 18, 0.4f}},
};

GameObject* Child(const std::string& name, Transform* parent, bool active = true) {
    return uibuild::Child(parent, name, active);
}

engine::Text* Label(const std::string& name, Transform* parent, const std::string& text = {}) {
    return uibuild::NewText(parent, name, text);
}

engine::Button* ButtonOf(const std::string& name, Transform* parent, std::function<void()> onClick) {
    return uibuild::NewButton(parent, name, std::move(onClick));
}

// Hides through the group and leaves the object itself active; PopupPauseController later opens
// such panels with SetShown on the returned group.
engine::CanvasGroup* HiddenGroup(GameObject* object) {
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetShown(false);
    return group;
}

// Makes a skeleton graphic with a single animation from a small JSON string and leaves it
// inactive. The KO call, with "animation" and 1.5f, yields
// {"animations":[{"name":"animation","duration":1.500000}]}, since std::to_string prints six
// decimals. The animation name goes in as it is, so it must hold no quotes or backslashes.
engine::SkeletonGraphic* Banner(const std::string& name, Transform* parent, const char* animation, float duration) {
    GameObject* object = Child(name, parent);
    auto* skeleton = object->AddComponent<engine::SkeletonGraphic>();
    const std::string data =
        std::string(R"({"animations":[{"name":")") + animation + R"(","duration":)" + std::to_string(duration) + "}]}";
    skeleton->SetSkeletonData(engine::SkeletonData::Parse(data, name));
    object->SetActive(false);
    return skeleton;
}

// Adds the tutorial controller after the ordinary fighter build, so the fighter's parts are there
// first. The builder captures nothing, so it can run long after this function has returned.
void RegisterTutorialOpponent() {
    engine::Assets::RegisterTemplate(
        kTutorialOpponentTemplate,
        [](GameObject& root) {
            FighterTemplates::Build(root, false, kTutorialOpponentId);
            root.AddComponent<ControllerPhaseTutorial>();
        },
        false);
}

// All camera behaviours share one object and so one transform. The manager gets pointers to two of
// them, the multi-target and the cinematic camera; the shake and the bounds are not stored in it.
void BuildCamera(GameManager& manager) {
    GameObject* rig = GameObject::Create("Main Camera");
    rig->tag = "MainCamera";
    rig->AddComponent<engine::Camera>();
    manager.multiTargetCamera = rig->AddComponent<engine::MultiTargetCamera>();
    auto* cinematic = rig->AddComponent<engine::CinematicCamera>();
    // Enabled when the fight starts.
    cinematic->SetEnabled(false);
    manager.cameraCinematics = cinematic;
    auto* shake = rig->AddComponent<engine::CameraShake>();
    // Presets are registered by name, so whoever starts a shake must use the table's exact
    // spelling, "ShakeTranform" included. ShakeHit makes about 25 * 0.15 = 3.75 swings before it
    // has faded, ShakeLock 30 * 0.25 = 7.5.
    for (const auto& [name, preset] : kFightShakes) shake->RegisterPreset(name, preset);
    rig->AddComponent<engine::CameraBounds>();

    // The screen flash of the charge cinematics.
    GameObject* screen = GameObject::Create("CinematicCamera");
    screen->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
    Child("Flash", screen->transform)->AddComponent<engine::ParticleSystem>();
}

// Fills the manager's name, picture, clock and round fields. The pause popup must exist already,
// because the button's lambda keeps the raw pointer.
void BuildTopBar(GameManager& manager, Transform* canvas, PopupPauseController* pause) {
    Transform* bar = Child("TopBar", canvas)->transform;
    manager.txtPlayerName = Label("PlayerName", bar);
    manager.txtNpcName = Label("NpcName", bar);
    manager.imgAvaPlayer = Child("AvaPlayer", bar)->AddComponent<engine::Image>();
    manager.imgAvaNpc = Child("AvaNpc", bar)->AddComponent<engine::Image>();
    manager.objTime = Child("Time", bar, false);
    manager.txtTime = Label("TxtTime", manager.objTime->transform, "3:30");
    manager.txtSurvivalRound = Label("SurvivalRound", bar);
    manager.txtSurvivalRound->gameObject->SetActive(false);
    GameObject* pauseButton = ButtonOf("BtnPause", bar, [pause] { pause->OpenPopupPause(); })->gameObject;
    // The clock in the middle of the top, the pause button under it, the fighters' pictures
    // and names at the two ends, by their bars.
    uibuild::Place(manager.objTime, engine::UiPlacement::At({0.5f, 0}, {110, 56}, {0, 10}));
    // Offsets run down from the top edge: the clock covers 10 to 10 + 56 = 66, so the button at 72
    // leaves a gap of 6.
    uibuild::Place(pauseButton, engine::UiPlacement::At({0.5f, 0}, {56, 40}, {0, 72}));
    // The left picture spans 12 to 12 + 72 = 84, and the name starts at 96. The right side uses
    // the same numbers with a negative x, so a change on one side needs its mirror on the other.
    uibuild::Place(manager.txtPlayerName->gameObject, engine::UiPlacement::At({0, 0}, {300, 26}, {96, 70}));
    uibuild::Place(manager.txtNpcName->gameObject, engine::UiPlacement::At({1, 0}, {300, 26}, {-96, 70}));
    uibuild::Place(manager.imgAvaPlayer->gameObject, engine::UiPlacement::At({0, 0}, {72, 72}, {12, 12}));
    uibuild::Place(manager.imgAvaNpc->gameObject, engine::UiPlacement::At({1, 0}, {72, 72}, {-12, 12}));
}

void BuildNotices(GameManager& manager, Transform* canvas) {
    manager.txtNotEnoughMana = Label("NotEnoughMana", canvas, "NOT ENOUGH MANA");
    manager.txtNotEnoughMana->color = manager.startColorText;
    GameObject* collected = Child("Collected", canvas);
    manager.cgCollected = collected->AddComponent<engine::CanvasGroup>();
    manager.cgCollected->alpha = 0;
    manager.txtResourcesCollected = Label("TxtCollected", collected->transform);
}

// The returned group starts hidden and is the handle the pause controller shows and hides; the
// close button runs what the caller passes in, which has to hide the group again.
engine::CanvasGroup* SubPanel(const std::string& name, Transform* parent, std::function<void()> onClose) {
    GameObject* panel = Child(name, parent);
    uibuild::PlacePopup(panel, {560, 420});
    engine::CanvasGroup* group = HiddenGroup(panel);
    ButtonOf("BtnClose", panel->transform, std::move(onClose));
    return group;
}

// Two switches decide what is seen: the PauseCanvas object, inactive until a pause, and one group
// per panel beneath it. OpenPopupPause sets both, so a panel added here needs its own hidden group
// or it would show as soon as the pause opens.
PopupPauseController* BuildPausePopup(Transform* canvas) {
    GameObject* all = Child("PauseCanvas", canvas);
    GameObject* popupObject = Child("PopupPause", all->transform);
    auto* pause = popupObject->AddComponent<PopupPauseController>();
    pause->objCanvasAll = all;
    pause->cgThis = HiddenGroup(popupObject);
    uibuild::PlacePopup(popupObject, {420, 440});
    Transform* popup = popupObject->transform;
    ButtonOf("BtnResume", popup, [pause] { pause->ResumeGame(); });
    ButtonOf("BtnQuit", popup, [pause] { pause->QuitGamePlay(); });
    ButtonOf("BtnSetting", popup, [pause] { pause->OpenSetting(); });
    ButtonOf("BtnRate", popup, [pause] { pause->OpenRate(); });
    ButtonOf("BtnControl", popup, [pause] { pause->ShowControlPanel(); });

    GameObject* confirm = Child("ConfirmQuit", all->transform);
    pause->cgConfirmQuit = HiddenGroup(confirm);
    uibuild::PlacePopup(confirm, {520, 260});
    pause->txtNotifiConfirmQuit = Label("TxtNotifi", confirm->transform)->gameObject->AddComponent<engine::Localize>();
    ButtonOf("BtnYes", confirm->transform, [pause] { pause->ClickYesQuit(); });
    ButtonOf("BtnNo", confirm->transform, [pause] { pause->ClickNoQuit(); });

    SettingController* settings =
        BuildSettingPanel(all->transform, "Setting", nullptr, [pause] { pause->CloseSetting(); });
    // Both fields come from the same panel: OpenSetting shows the group, then calls FirstOpenPanel
    // on the controller.
    pause->cgSetting = settings->cgThis;
    pause->panelSetting = settings;
    pause->cgRate = SubPanel("Rate", all->transform, [pause] { pause->CloseRate(); });
    pause->cgControl = SubPanel("Control", all->transform, [pause] { pause->CloseControl(); });
    // Shown only while paused.
    all->SetActive(false);
    return pause;
}

// Builds the screens of all these modes whatever the current one is, so the scene does not depend
// on the mode while it is built.
void BuildResultScreens(Transform* canvas) {
    StoryFightBuilder::BuildResult(canvas);
    VersusResultBuilder::Build(canvas);
    TouramentFightBuilder::BuildResult(canvas);
    BossHuntFightBuilder::BuildResult(canvas);
    SurvivalFightBuilder::BuildResult(canvas);
    PvpResultBuilder::Build(canvas);
}

void BuildGamePlay() {
    RegisterTutorialOpponent();

    // Set up inactive, so the controller wakes with every field in place.
    GameObject* managerObject = GameObject::Create("GameManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->startTranformPlayer = Child("StartPlayer", managerObject->transform)->transform;
    // The fighters start 6 units apart, evenly on both sides of x = 0.
    manager->startTranformPlayer->SetPosition({-3, 0, 0});
    manager->startTranformNpc = Child("StartNpc", managerObject->transform)->transform;
    manager->startTranformNpc->SetPosition({3, 0, 0});
    manager->objNpcTutorial = engine::AssetReference(kTutorialOpponentTemplate);

    BuildCamera(*manager);
    GameObject* joystick = GameObject::Create("Joystick");
    joystick->AddComponent<engine::VariableJoystick>();
    // Bottom left corner: 200 by 200, 40 in from both edges, hence the negative y.
    uibuild::Place(joystick, engine::UiPlacement::At({0, 1}, {200, 200}, {40, -40}));

    Transform* canvas = GameObject::Create("Canvas")->transform;
    manager->playerUIInfor = FightHudBuilder::Build(canvas).player;
    manager->objLockController = Child("LockController", canvas);
    // The animation length comes from the controller's own intro constant, so a change there
    // carries over to the banner.
    manager->skeletonStartGame = Banner("ReadyFight", canvas, "ReadyFight", GameManager::kIntroSeconds);
    manager->skeletonKo_Effect = Banner("KoEffect", canvas, "animation", 1.5f);
    manager->objSkeletonTranformPlayer = Child("TranformPlayer", canvas, false);
    manager->objSkeletonTranformNPC = Child("TranformNpc", canvas, false);
    PopupPauseController* pause = BuildPausePopup(canvas);
    BuildTopBar(*manager, canvas, pause);
    BuildNotices(*manager, canvas);
    BuildResultScreens(canvas);

    TutorialSceneBuilder::Build(canvas, manager->playerUIInfor);
    StoryFightBuilder::BuildConversation(canvas);

    // Has to stay last: a field assigned after this would not be set yet when the controller
    // wakes.
    managerObject->SetActive(true);
}

}  // namespace

// Only hands over the function; the name must equal the one given to LoadScene, as in the fighter
// selection's ButtonGo.
void RegisterGamePlayScene() { engine::SceneManager::Register("GamePlay", BuildGamePlay); }
