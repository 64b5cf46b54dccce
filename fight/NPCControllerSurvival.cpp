// The computer opponent's survival side: the round's stats at set-up and the hand-over to
// the next opponent when one falls.
#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "fight/EffectPool.h"
#include "fight/FightServices.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "modes/survival/WinLoseSurvivalController.h"

namespace {

// An opponent every install has, for a round whose template cannot be made.
constexpr int kFallbackOpponent = 6;

}  // namespace

// Takes the chosen opponent's record as a base and lays the round's numbers over it. With no
// record it returns before any change, so health and isTransformMode stay as they were too.
void NPCController::TakeSurvivalStats(const ObjectPooling& hub) {
    const int id = hub.idNpcChoose;
    const auto stats = hub.GetFighterStats(id);
    if (!stats) {
        engine::Log::Error("Survival: no stats record for opponent " + std::to_string(id) + "; its own stats are kept");
        return;
    }
    const int round = hub.UserEmpty.roundSurvival;
    // The whole record is copied first; copying it after the four round values would overwrite
    // them.
    privateData = *stats;
    privateData.atk = hub.survivalData.GetATK(round);
    privateData.maxPower = hub.survivalData.GetMP(round);
    privateData.maxHp = hub.survivalData.GetHP(round);
    privateData.crit = hub.survivalData.GetCrit(round);
    isTransformMode = true;
    // Health follows the round's maxHp, so it has to come after the override; the fighter starts
    // at full health.
    maxHealth = currentHealth = privateData.maxHp;
}

void NPCController::NextCharacterSurvival() { StartCoroutine(IeNextCharacterSurvival()); }

// Works from hub.idNpcChoose, so the caller must set the next opponent's id first. Without a pool
// nothing is created or marked.
void NPCController::CreateEffectNpcNew(ObjectPooling& hub) {
    EffectPool* pool = hub.effectPool;
    if (!pool) {
        engine::Log::Error("Survival: no effect pool for the next opponent");
        return;
    }
    const int id = hub.idNpcChoose;
    pool->CreatePoolingWithId(id);
    std::vector<CharacterPrivateData> forms;
    const ElementDataCharacter* record = hub.GetDataCollectElementById(id);
    // A missing record counts the same as a zero second form: one form only.
    const int secondForm = record ? static_cast<int>(record->normalFormName) : 0;
    if (secondForm != 0) {
        pool->CreatePoolingWithId(secondForm);
        // Two-form fighters take their stats from dataCharacter, one-form fighters from
        // storyDataConstance. A form without stats is left out, so its tags are not marked.
        for (int form : {id, secondForm}) {
            if (auto stats = hub.dataCharacter.GetPrivateData(form)) forms.push_back(*stats);
        }
        engine::Log::Info("Create Object Pooling for 2Form: " + std::to_string(id) + "AND" +
                          std::to_string(secondForm));
    } else {
        if (auto stats = hub.storyDataConstance.GetPrivateData(id)) forms.push_back(*stats);
        engine::Log::Info("Create Object Pooling for 1Form:" + std::to_string(id));
    }
    for (const CharacterPrivateData& stats : forms) {
        for (EffectEnum member : stats.listTagEffect) {
            const std::string name(engine::EnumNames<EffectEnum>::Name(member));
            // An effect that the player also uses stays off the removal list.
            if (std::find(pool->listEffectPlayer.begin(), pool->listEffectPlayer.end(), name) ==
                pool->listEffectPlayer.end()) {
                pool->listEffectRemove.push_back(name);
            }
        }
    }
}

// Everything but this fighter is held by Ref across the waits: the player may transform
// meanwhile, and the scene's objects may go before this routine's next step.
engine::Routine NPCController::IeNextCharacterSurvival() {
    engine::Ref<PlayerController> player = PlayerController::THIS;
    engine::Ref<GameManager> manager = GameManager::THIS;
    engine::Ref<ObjectPooling> hub = ObjectPooling::THIS;
    // Checked before the player is frozen, so this early exit leaves the controls as they were.
    if (!hub || !manager) {
        engine::Log::Error("Survival: no data hub or match controller; no next opponent");
        co_return;
    }
    if (player) player->isFreezeeControll = true;
    manager->ShowCollectedSurvival();
    co_await engine::WaitForSeconds(2);
    if (!hub || !manager) co_return;

    // Only the mesh is hidden. The object has to live on, because it runs this routine and its
    // transform later places the successor.
    if (meshRenderPlayer) meshRenderPlayer->SetEnabled(false);
    isFreezeeControll = true;
    // The current player is read again after the wait, so one that replaced the first during those
    // two seconds is frozen as well.
    player = PlayerController::THIS;
    if (player) player->isFreezeeControll = true;
    // The order matters: the round goes up, the old effects are removed, the new id is drawn for
    // the raised round, and the effects are pooled by that id. Going from round 3 to 4, the id is
    // the one for round 4.
    ++hub->UserEmpty.roundSurvival;
    if (hub->effectPool) hub->effectPool->RemoveEffectNPC();
    hub->idNpcChoose = hub->survivalData.GetIdCharacterWithRound(hub->UserEmpty.roundSurvival);
    CreateEffectNpcNew(*hub);
    const engine::Ref<engine::CinematicCamera> cinematic = cameraCinematics;
    if (cinematic && player) {
        cinematic->AddCinematicTarget(player->transform, 0.2f, 0.5f, 2, engine::Ease::InQuad);
        cinematic->Play();
    }
    auto load = engine::Assets::InstantiateAsync("Npc/" + std::to_string(hub->idNpcChoose));
    co_await engine::WaitFor(*load);
    if (!hub || !manager) co_return;
    if (!load->result) {
        engine::Log::Error("Survival: opponent template \"Npc/" + std::to_string(hub->idNpcChoose) +
                           "\" did not load; fighter " + std::to_string(kFallbackOpponent) + " comes instead");
        // The id is rewritten along with the template, so code that reads idNpcChoose later, such
        // as TakeSurvivalStats, finds the fighter that really comes.
        hub->idNpcChoose = kFallbackOpponent;
        load = engine::Assets::InstantiateAsync("Npc/" + std::to_string(kFallbackOpponent));
        co_await engine::WaitFor(*load);
    }
    if (!hub || !manager) co_return;
    engine::GameObject* next = load->result;
    // Null covers two cases: neither template loaded, or the object made has no NPCController. In
    // the second the object is destroyed before the match is lost.
    const engine::Ref<NPCController> created = next ? next->GetComponent<NPCController>() : nullptr;
    if (!created) {
        engine::Log::Error("Survival: no next opponent could be made; the run ends here");
        if (next) engine::Destroy(next);
        if (GameManager* still = GameManager::THIS.get()) still->GameLose();
        co_return;
    }
    FightServices::ShowPooledAt("BlinkEffect", transform->position());
    manager->objNPC = next;
    next->transform->SetPosition(transform->position());
    next->transform->SetLocalScale(transform->localScale());
    next->transform->SetRotation(transform->rotation());
    // Frozen and shielded before activation, so the newcomer can neither act nor be hurt until the
    // release below.
    created->isFreezeeControll = true;
    created->isRight = isRight;
    created->canNotTakeDmg = true;
    next->SetActive(true);
    player = PlayerController::THIS;
    if (player) {
        player->ChangeTarget(next->transform);
        created->ChangeTarget(player->transform);
    }
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        // The newcomer joins the camera's targets before the fallen fighter leaves them, so an
        // opponent stays among them throughout.
        rig->AddCameraTarget(next->transform, 0.7f, 0.7f);
        rig->RemoveCameraTarget(transform);
    }
    ShakeCamera("SkillShake");
    SetCameraBounds(true);
    manager->SetInforNPCSurvival();

    co_await engine::WaitForSeconds(1);
    if (cinematic && cinematic->hasTargets()) {
        cinematic->Stop();
        cinematic->RemoveAllCinematicTargets();
    }
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        rig->updateType = engine::CameraUpdateType::LateUpdate;
    }
    player = PlayerController::THIS;
    if (player) player->isFreezeeControll = false;
    // The newcomer may have been destroyed during the last second, hence the check before its
    // freeze and shield are lifted together.
    if (created) {
        created->isFreezeeControll = false;
        created->canNotTakeDmg = false;
    }
    if (manager && manager->objLockController) manager->objLockController->SetActive(false);
    if (WinLoseSurvivalController* result = GameManager::WinLoseSurvival.get()) result->ShowPanelPickSkill();
    // This comes last because the routine was started on this very object and uses its transform
    // above.
    engine::Destroy(gameObject);
}
