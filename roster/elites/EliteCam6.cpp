/*
 * Runs an ultimate whose two shots are methods of the class instead of events in the kit.
 * AddOwnParts creates the emitters, the charge shows them, and the clip then calls Skill2_1 and
 * Skill2_2, which launch from the emitters' transforms. The array of launches ties this together:
 * the same index gives an emitter's place and its shot.
 */
#include "roster/elites/EliteCam6.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitOwnMethods.h"

// The clip's two event names are bound to code here, since the kit's events hold no entry for
// them.
KIT_DEFINE_METHODS_WITH(EliteCam6, EliteCam6Kit(), ::engine::Method("Skill2_1", &EliteCam6::Skill2_1),
                        ::engine::Method("Skill2_2", &EliteCam6::Skill2_2))

namespace {

// Both shots take copies of this key, one each: its pool entry holds two at least.
const std::string kShot = "EliteCam6_Skill2";

void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// The order is fixed: Skill2_1 and AddOwnParts take index 0 for the first emitter, Skill2_2 and
// AddOwnParts index 1 for the second.
const std::array<OwnEmitterLaunch, 2>& EliteCam6Ultimate() {
    using namespace KitDefaults;
    static const std::array<OwnEmitterLaunch, 2> shots = [] {
        // A copy keeps its push from its last use, so each shot sets its own.
        auto shot = [](bool push, ChargeParticle hideAfter) {
            return ProjectileDef{.skill = SkillKind::Ultimate,
                                 .kind = ProjectileKind::Shot,
                                 .effect = {kShot},
                                 .damage = {kUltimateDamage, 0.5f},
                                 .hideAfter = hideAfter,
                                 .push = push};
        };
        return std::array<OwnEmitterLaunch, 2>{
            OwnEmitterLaunch{"parSkill2_1", {0.8f, 1.4f, 0}, shot(false, ChargeParticle::None)},
            OwnEmitterLaunch{"parSkill2_2", {0.8f, 0.5f, 0}, shot(true, ChargeParticle::Ultimate)}};
    }();
    return shots;
}

void EliteCam6::EnterInitUltimate() {
    Elite::EnterInitUltimate();
    Show(parSkill2_1, true);
    Show(parSkill2_2, true);
}

// Hidden here as well, because a charge or release broken off by the fall may leave either emitter
// shown.
void EliteCam6::EnterPrepareDead() {
    HideEmitters();
    Elite::EnterPrepareDead();
}

void EliteCam6::EnterWin() {
    HideEmitters();
    Elite::EnterWin();
}

// Fires before hiding, so the emitter is still shown while the launch uses it; a missing emitter
// passes a null transform.
void EliteCam6::Skill2_1() {
    KitOwnEmitters::Fire(*this, *this, EliteCam6Ultimate()[0], parSkill2_1 ? parSkill2_1->transform : nullptr);
    Show(parSkill2_1, false);
}

void EliteCam6::Skill2_2() {
    KitOwnEmitters::Fire(*this, *this, EliteCam6Ultimate()[1], parSkill2_2 ? parSkill2_2->transform : nullptr);
}

void EliteCam6::AddOwnParts(engine::GameObject& root) {
    parSkill2_1 = KitOwnEmitters::Add(root, EliteCam6Ultimate()[0])->gameObject;
    parSkill2_2 = KitOwnEmitters::Add(root, EliteCam6Ultimate()[1])->gameObject;
    HideEmitters();
}

void EliteCam6::HideEmitters() {
    Show(parSkill2_1, false);
    Show(parSkill2_2, false);
}

const KitDefinition& EliteCam6Kit() {
    static const KitDefinition kit = [] {
        KitDefinition k = EliteSteps::Definition("EliteCam6", KitDefaults::kChargeTime);
        // The shots are absent from the events, so FixedEffectKeys learns of their pool key only
        // through this list.
        k.ownStepKeys = {kShot};
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2_1"}, {0.55f, "Skill2_2"}}}};
        return k;
    }();
    return kit;
}
