/*
 * Builds the fight HUD as a tree of objects and stores the parts in the fields of the player's and
 * the opponent's UI components. BuildBars makes what both halves share, then each half adds its
 * own parts. Placement comes last in each half, because the Place functions dereference the fields
 * that the building steps fill. The skill buttons do not know the fighter: a click taps a named
 * virtual input.
 */
#include "fight/FightHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "flow/UiBuilder.h"

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform);
}

engine::Image* NewImage(engine::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::Image>();
}

engine::Text* NewText(engine::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::Text>();
}

engine::GameObject* NewHidden(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = Child(parent, name);
    object->SetActive(false);
    return object;
}

// The listener holds its own copy of the input name, since it runs long after this call. The name
// is the link to the fight's input, so imgDash taps "Dash" whatever the object is called.
engine::Image* NewSkillButton(engine::GameObject* parent, const std::string& name, const std::string& inputButton) {
    engine::Image* image = NewImage(parent, name);
    image->gameObject->AddComponent<engine::Button>()->onClick.AddListener(
        [inputButton] { engine::VirtualInput::Tap(inputButton); });
    return image;
}

// Health and energy: green over the red of the health just lost, blue for energy.
constexpr engine::Color kHealthColor{0.2f, 0.85f, 0.3f, 1};
constexpr engine::Color kLostHealthColor{0.9f, 0.15f, 0.1f, 1};
constexpr engine::Color kEnergyColor{0.2f, 0.55f, 1, 1};

// A half of the HUD spans the screen; its picture and bars sit in its top corner, the
// player's on the left, the opponent's mirrored on the right.
void PlaceBars(InforBaseController* half, bool atRight) {
    // Turns offsets inward from the corner: the picture's 12 stays 12 on the left and becomes -12
    // on the right.
    const float side = atRight ? -1.0f : 1.0f;
    const engine::Vector2 corner{atRight ? 1.0f : 0.0f, 0};
    // The half has to fill the screen, because the corners used below are relative to it.
    uibuild::Place(half->gameObject, engine::UiPlacement::Span({0, 0}, {1, 1}));
    uibuild::Place(half->imgAvatarCharacter->gameObject, engine::UiPlacement::At(corner, {72, 72}, {side * 12, 12}));
    // Both bars get the same place and size, so the red shows exactly where the green has shrunk.
    // The offset 96 is the picture's margin 12, its width 72 and a gap of 12.
    for (engine::Image* health : {half->imgSliderRed, half->imgSliderHealth}) {
        uibuild::Place(health->gameObject, engine::UiPlacement::At(corner, {420, 26}, {side * 96, 14}));
    }
    // Starts at 46, below the health bar's lower edge at 14 + 26 = 40. It ends at 96 + 340 = 436
    // across, so the number next to it starts at 440.
    uibuild::Place(half->imgSliderMana->gameObject, engine::UiPlacement::At(corner, {340, 16}, {side * 96, 46}));
    uibuild::Place(half->txtMana->gameObject, engine::UiPlacement::At(corner, {70, 20}, {side * 440, 44}));
    half->imgSliderRed->color = kLostHealthColor;
    half->imgSliderHealth->color = kHealthColor;
    half->imgSliderMana->color = kEnergyColor;
}

// The fight buttons in a cluster at the bottom right, the shot the largest.
void PlaceSkillButtons(PlayerUIInfor* player) {
    // Offsets are negative because they lead up and left from the bottom right corner. The shot
    // ends at 36 + 104 = 140, and a gap of 20 puts the dash and the ultimate at 160. The dash ends
    // at 160 + 84 = 244, which puts the transformation at 264 by the same gap.
    const engine::Vector2 corner{1, 1};
    uibuild::Place(player->imgSkillShoot->gameObject, engine::UiPlacement::At(corner, {104, 104}, {-36, -36}));
    uibuild::Place(player->imgDash->gameObject, engine::UiPlacement::At(corner, {84, 84}, {-160, -36}));
    uibuild::Place(player->imgSkillUltimate->gameObject, engine::UiPlacement::At(corner, {84, 84}, {-36, -160}));
    uibuild::Place(player->imgSkillAnother->gameObject, engine::UiPlacement::At(corner, {84, 84}, {-150, -150}));
    uibuild::Place(player->imgTranformer->gameObject, engine::UiPlacement::At(corner, {76, 76}, {-264, -36}));
}

// The red bar comes before the health bar so that it is drawn behind it.
void BuildBars(InforBaseController* half) {
    engine::GameObject* root = half->gameObject;
    half->imgAvatarCharacter = NewImage(root, "imgAvatarCharacter");
    half->imgSliderRed = NewImage(root, "imgSliderRed");
    half->imgSliderHealth = NewImage(root, "imgSliderHealth");
    half->imgSliderMana = NewImage(root, "imgSliderMana");
    half->txtMana = NewText(root, "txtMana");
    half->objEffectMana = NewHidden(root, "objEffectMana");
}

PlayerUIInfor* BuildPlayer(engine::GameObject* hud) {
    auto* player = Child(hud, "PlayerUIInfor")->AddComponent<PlayerUIInfor>();
    BuildBars(player);
    engine::GameObject* root = player->gameObject;
    player->imgSkillShoot = NewSkillButton(root, "imgSkillShoot", "Shoot");
    // A child of the shot button, as is the mana text, so both move with it when it is placed.
    player->imgSliderShoot = NewImage(player->imgSkillShoot->gameObject, "imgSliderShoot");
    // Starts empty, so the button is uncovered when the fight opens.
    player->imgSliderShoot->fillAmount = 0;
    player->txtManaShoot = NewText(player->imgSkillShoot->gameObject, "txtManaShoot");
    player->imgDash = NewSkillButton(root, "imgDash", "Dash");
    player->imgSkillUltimate = NewSkillButton(root, "imgSkillUltimate", "Ultimate");
    player->imgSkillAnother = NewSkillButton(root, "imgSkillAnother", "AnotherSkill");
    player->imgTranformer = NewSkillButton(root, "imgTranformer", "TranformMode");
    player->cgChangeTranformButton = player->imgTranformer->gameObject->AddComponent<engine::CanvasGroup>();
    player->skeletonTranform = NewHidden(root, "skeletonTranform")->AddComponent<engine::SkeletonGraphic>();
    PlaceBars(player, false);
    PlaceSkillButtons(player);
    return player;
}

NpcUIInfor* BuildNpc(engine::GameObject* hud) {
    auto* npc = Child(hud, "NpcUIInfor")->AddComponent<NpcUIInfor>();
    BuildBars(npc);
    engine::GameObject* root = npc->gameObject;
    npc->cgCombo = Child(root, "cgCombo")->AddComponent<engine::CanvasGroup>();
    // Hidden through alpha while the object stays active, unlike the parts made by NewHidden.
    npc->cgCombo->alpha = 0;
    npc->txtCombo = NewText(npc->cgCombo->gameObject, "txtCombo");
    npc->skeletonTranform = NewHidden(root, "skeletonTranform")->AddComponent<engine::SkeletonGraphic>();
    PlaceBars(npc, true);
    // In line with the bars at 96 from the right edge, and at 110 clear of the picture, which ends
    // at 12 + 72 = 84.
    uibuild::Place(npc->cgCombo->gameObject, engine::UiPlacement::At({1, 0}, {220, 40}, {-96, 110}));
    return npc;
}

}  // namespace

FightHudBuilder::FightHud FightHudBuilder::Build(engine::Transform* parent) {
    // Lives until the return, so both halves are built inside the one scope.
    engine::World::ConstructionScope scope;
    engine::GameObject* hud = engine::GameObject::Create("FightHud", parent);
    FightHud built;
    built.player = BuildPlayer(hud);
    built.npc = BuildNpc(hud);
    return built;
}
