#include "fight/FightHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"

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

engine::Image* NewSkillButton(engine::GameObject* parent, const std::string& name, const std::string& inputButton) {
    engine::Image* image = NewImage(parent, name);
    image->gameObject->AddComponent<engine::Button>()->onClick.AddListener(
        [inputButton] { engine::VirtualInput::Tap(inputButton); });
    return image;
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
    player->imgSliderShoot = NewImage(player->imgSkillShoot->gameObject, "imgSliderShoot");
    player->imgSliderShoot->fillAmount = 0;
    player->txtManaShoot = NewText(player->imgSkillShoot->gameObject, "txtManaShoot");
    player->imgDash = NewSkillButton(root, "imgDash", "Dash");
    player->imgSkillUltimate = NewSkillButton(root, "imgSkillUltimate", "Ultimate");
    player->imgSkillAnother = NewSkillButton(root, "imgSkillAnother", "AnotherSkill");
    player->imgTranformer = NewSkillButton(root, "imgTranformer", "TranformMode");
    player->cgChangeTranformButton = player->imgTranformer->gameObject->AddComponent<engine::CanvasGroup>();
    player->skeletonTranform = NewHidden(root, "skeletonTranform")->AddComponent<engine::SkeletonGraphic>();
    return player;
}

NpcUIInfor* BuildNpc(engine::GameObject* hud) {
    auto* npc = Child(hud, "NpcUIInfor")->AddComponent<NpcUIInfor>();
    BuildBars(npc);
    engine::GameObject* root = npc->gameObject;
    npc->cgCombo = Child(root, "cgCombo")->AddComponent<engine::CanvasGroup>();
    npc->cgCombo->alpha = 0;
    npc->txtCombo = NewText(npc->cgCombo->gameObject, "txtCombo");
    npc->skeletonTranform = NewHidden(root, "skeletonTranform")->AddComponent<engine::SkeletonGraphic>();
    return npc;
}

}  // namespace

FightHudBuilder::FightHud FightHudBuilder::Build(engine::Transform* parent) {
    engine::World::ConstructionScope scope;
    engine::GameObject* hud = engine::GameObject::Create("FightHud", parent);
    FightHud built;
    built.player = BuildPlayer(hud);
    built.npc = BuildNpc(hud);
    return built;
}
