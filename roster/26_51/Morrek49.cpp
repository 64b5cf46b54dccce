/*
 * Builds kit 49's definition and runs the steps around its two charge objects. AddOwnParts makes
 * both hidden, EnterInitOtherSkill shows them and starts the charge, then Skill3_1 and Skill3_2
 * each hide one and run the definition's event of the same name. Those names come from two
 * constants shared by the method table, the events and the clip, so the three stay in step. The
 * definition is built on the first call of Morrek49Kit and shared by both sides.
 */
#include "roster/26_51/Morrek49.h"

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Shown.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

namespace {

const std::string kFirstHit = "Skill3_1";
const std::string kSecondHit = "Skill3_2";

// A charge object of the template: a glow beside the fighter, put away until a charge shows it.
engine::GameObject* ChargeObject(engine::GameObject& root, const char* name, engine::Vector3 at) {
    // The position is local to the root, so the pair at x -0.4 and 0.4 stays on either side of the
    // fighter as it moves.
    engine::GameObject* object = engine::GameObject::Create(name, root.transform);
    object->layer = root.layer;
    object->transform->SetLocalPosition(at);
    object->AddComponent<engine::ParticleSystem>();
    object->SetActive(false);
    return object;
}

}  // namespace

// The definition's events, and the other skill's two hits, which spend the charge objects.
#define MORREK49_METHODS(Class)                                                                                        \
    const ::engine::MethodTable& Class::StaticMethods() {                                                              \
        static const ::engine::MethodTable events = Class::EventTable(Morrek49Kit());                                  \
        static const ::engine::MethodTable table(                                                                      \
            &events, {::engine::Method(kFirstHit, &Class::Skill3_1), ::engine::Method(kSecondHit, &Class::Skill3_2)}); \
        return table;                                                                                                  \
    }                                                                                                                  \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

MORREK49_METHODS(Player49Morrek)
MORREK49_METHODS(Npc49Morrek)

template <class Base>
void Morrek49<Base>::EnterInitOtherSkill() {
    // Base is the controller, not KitFighter, so this call goes past any override of the hook in
    // KitFighter; the charge and its timer are therefore started explicitly below.
    Base::EnterInitOtherSkill();
    SetShown(objTuLuc1, true);
    SetShown(objTuLuc2, true);
    KitPatterns::EnterCharge(*this, *this, SkillKind::OtherSkill, this->definition().otherSkill);
    this->StartCoroutine(this->IeTuLucOther(this->definition().otherSkill.chargeTime));
}

template <class Base>
void Morrek49<Base>::EnterPrepareDead() {
    // Hiding both covers a knock-out at any moment: between the two hits, for example, objTuLuc1
    // is already hidden while objTuLuc2 is still shown.
    PutAwayChargeObjects();
    Base::EnterPrepareDead();
}

template <class Base>
void Morrek49<Base>::EnterWin() {
    PutAwayChargeObjects();
    Base::EnterWin();
}

template <class Base>
void Morrek49<Base>::Skill3_1() {
    // The stop applies whether or not the opponent is caught in a hit. The second hit has no such
    // stop and pushes instead.
    KitPatterns::StopOpponent(*this, TargetStop::Always);
    SetShown(objTuLuc1, false);
    this->RunEvent(kFirstHit);
}

template <class Base>
void Morrek49<Base>::Skill3_2() {
    SetShown(objTuLuc2, false);
    this->RunEvent(kSecondHit);
}

template <class Base>
void Morrek49<Base>::AddOwnParts(engine::GameObject& root) {
    objTuLuc1 = ChargeObject(root, "TuLuc1", {-0.4f, 1.1f, 0});
    objTuLuc2 = ChargeObject(root, "TuLuc2", {0.4f, 1.1f, 0});
}

template <class Base>
void Morrek49<Base>::PutAwayChargeObjects() {
    SetShown(objTuLuc1, false);
    SetShown(objTuLuc2, false);
}

// These must follow the member definitions above, which exist only here; another base class would
// need its own line.
template class Morrek49<PlayerController>;
template class Morrek49<NPCController>;

const KitDefinition& Morrek49Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Morrek49";
        k.ultimate = {.zoom = 0.8f};
        k.otherSkill = {.zoom = 1.2f};
        // No box and no range flag: each hit lands exactly on the opponent, wherever it is.
        auto hit = [](const char* key, bool push) {
            // Each hit takes half of kOtherSkillDamage, so the two add up to the whole: 0.5 + 0.5
            // = 1.
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .effect = {key},
                               .scatter = std::nullopt,
                               .damage = {kOtherSkillDamage, 0.5f},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Morrek_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            {kFirstHit, hit("Morrek_Skill3_1", false)},
            {kSecondHit, hit("Morrek_Skill3_2", true)},
        };
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 1.0f, {{0.35f, kFirstHit}, {0.6f, kSecondHit}}}};
        return k;
    }();
    return kit;
}
