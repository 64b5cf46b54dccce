/*
 * Copies the live fight into a snapshot of plain values for one frame. Nothing is returned unless
 * the fight scene, its manager, the player and an opponent are all there, so a reader never sees
 * half a fight. Both fighters go through one shared copy, after which the fields whose source
 * differs between player and opponent are filled in.
 */
#include "app/play/FightProbe.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/tutorial/TutorialController.h"

namespace {

// The opponent object's controller, kept while that object and its components stay as
// they were, since the probe reads it every frame.
NPCController* ControllerOn(engine::GameObject& npc) {
    static engine::Ref<engine::GameObject> seenObject;
    static uint64_t seenVersion = 0;
    static engine::Ref<NPCController> seenController;
    // The version catches components added or removed on the same object. A lookup that found no
    // controller is remembered as well, and is not repeated until the object or its version
    // changes.
    if (seenObject.get() != &npc || seenVersion != npc.componentsVersion()) {
        seenObject = engine::Ref<engine::GameObject>(&npc);
        seenVersion = npc.componentsVersion();
        seenController = engine::Ref<NPCController>(npc.GetComponent<NPCController>());
    }
    return seenController.get();
}

NPCController* Opponent(GameManager* manager) {
    // Sources are tried from the most specific to the broadest: the manager's own opponent object,
    // the controller's singleton, then a search by type.
    if (engine::GameObject* npc = manager->objNPC.get()) {
        if (auto* controller = ControllerOn(*npc)) return controller;
    }
    if (NPCController* npc = NPCController::THIS.get()) return npc;
    return engine::FindObjectOfType<NPCController>();
}

FighterView Common(BaseController& fighter) {
    FighterView view;
    view.identity = fighter.lifeBlock();
    view.id = fighter.CharacterID;
    view.position = fighter.transform->position();
    view.health = fighter.currentHealth;
    view.maxHealth = fighter.maxHealth;
    view.mana = fighter.currentMana;
    view.dead = fighter.isDead;
    // Any one of the three flags makes the fighter busy.
    view.busy = fighter.isUsingSkill || fighter.isFreezeeControll || fighter.isLockMove;
    view.defending = fighter.isDefending;
    view.poweringUp = fighter.isPowerUp;
    view.skills = {fighter.skillTally.Of(SkillKind::Shot), fighter.skillTally.Of(SkillKind::Ultimate),
                   fighter.skillTally.Of(SkillKind::OtherSkill)};
    // A fighter still being set up has no tuning yet, and its checks read the tuning.
    if (fighter.generalData) {
        // Without tuning these four stay false, so an unfinished fighter offers no skill.
        view.canDash = fighter.CanDash();
        view.canUltimate = fighter.CanUltilmate();
        view.canOtherSkill = fighter.CanAnotherSkill();
        view.canTransform = fighter.CanTranformerSkill();
    }
    return view;
}

bool Attacking(NPCState state) {
    // States not listed, including any added later, count as not attacking.
    switch (state) {
        case NPCState::AttackCombo:
        case NPCState::Shoot:
        case NPCState::Ultimate:
        case NPCState::OtherSkill:
        case NPCState::Dash:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<FightSnapshot> FightProbe::Read() {
    if (engine::SceneManager::GetActiveSceneName() != "GamePlay") return std::nullopt;
    GameManager* manager = GameManager::THIS.get();
    PlayerController* player = PlayerController::THIS.get();
    if (!manager || !player) return std::nullopt;
    NPCController* npc = Opponent(manager);
    if (!npc) return std::nullopt;

    FightSnapshot fight;
    fight.match = manager->lifeBlock();
    // With no mode manager the mode is None, which also leaves the survival round at -1.
    fight.mode = ObjectPooling::ManagerFightMode ? ObjectPooling::ManagerFightMode->fightMode : FightMode::None;
    fight.endgame = manager->isEndgame;
    if (const ObjectPooling* hub = ObjectPooling::THIS.get(); hub && fight.mode == FightMode::Survival) {
        fight.survivalRound = hub->UserEmpty.roundSurvival;
    }
    // Left at 0 until the tuning exists, which the autopilot takes as a sign to use its default
    // reach.
    if (player->generalData) fight.comboRange = player->generalData->maxRangeCombo;
    fight.player = Common(*player);
    // The shared copy leaves maximum energy at 0 because the two controllers keep it in different
    // places.
    fight.player.maxMana = player->maxPower;
    // The tuning is tested first, so CanShoot is not called on a fighter still being set up.
    fight.player.canShoot = player->generalData && player->CanShoot();
    fight.player.attacking = player->playerState == PlayerState::AttackCombo;
    fight.npc = Common(*npc);
    fight.npc.maxMana = npc->privateData.maxPower;
    // The opponent counts as attacking in skills and dashes too, while the player does so only in
    // a combo.
    fight.npc.attacking = Attacking(npc->currentNpcState);
    if (const TutorialController* tutorial = TutorialController::THIS.get(); tutorial && !tutorial->IsScriptOver()) {
        fight.guided = true;
        // The snapshot holds a view of this text, not a copy, so it is meant to be used within the
        // frame.
        fight.tutorialAsks = tutorial->AskedControl();
    }
    return fight;
}
