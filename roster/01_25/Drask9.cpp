/*
 * Defines a kit whose ultimate teleports in, hits twice and teleports out, and whose other skill
 * fires two shots. Most clip events come from the shared definition, but one is a real method of
 * the class, so the method tables here are built in two layers instead of by the usual macro.
 */
#include "roster/01_25/Drask9.h"

#include "roster/kit/KitDefaults.h"

// The definition's events, and over them Skill3BTuluc, which is code of the kit's own.
#define DRASK9_METHODS(Class)                                                                                      \
    const ::engine::MethodTable& Class::StaticMethods() {                                                          \
        static const ::engine::MethodTable events = Class::EventTable(Drask9Kit());                                \
        static const ::engine::MethodTable table(&events, {engine::Method("Skill3BTuluc", &Class::Skill3BTuluc)}); \
        return table;                                                                                              \
    }                                                                                                              \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

// Each class gets its own pair of static tables. The event table is made first because the second
// one takes its address, and being static it outlives every use of that pointer.
DRASK9_METHODS(Player9Drask)
DRASK9_METHODS(Npc9Drask)

const KitDefinition& Drask9Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Drask9";
        // The slot armed here is the one both ultimate hits use as their guard, and the one the
        // Skill2 hit box and the header's triggers serve.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // Its own target stop: a frozen opponent's slide is stopped, a hit one's is not.
        k.teleports = {
            {.skill = SkillKind::Ultimate, .hide = ChargeParticle::Ultimate, .targetStop = TargetStop::IfFrozen}};
        // The share is per call: the clip makes two hits, so they come to 2/3 of kUltimateDamage.
        // The division needs the float literal, as 1 / 3 in integers would give 0.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .scatter = 0.4f,
                               .damage = {kUltimateDamage, 1.0f / 3},
                               .push = push};
        };
        // Both shots start and aim from the other skill's charge particle, hidden or not.
        auto shot = [](bool push) {
            return ProjectileDef{.skill = SkillKind::OtherSkill,
                                 .kind = ProjectileKind::Shot,
                                 .effect = {"Drask9_Skill3"},
                                 .origin = Origin::OtherSkillParticle,
                                 .damage = {kOtherSkillDamage, 0.5f},
                                 .hideAfter = ChargeParticle::OtherSkill,
                                 .push = push};
        };
        // The index in StartTele and StopTele picks the entry in the teleports list above.
        // Skill3BTuluc is not listed because the class's method table supplies it.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Drask9_Skill2_1Effect", false)},
            {"DmgToTargetPush", hit("Drask9_Skill2_2Effect", true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", shot(false)},
            {"Skill3B", shot(true)},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.4f, 2.0f}, {1.1f, 0}}};
        // The hits at 0.4 and 0.55 fall between the teleport's start and stop. The two shots at
        // 0.25 and 0.55 carry half the damage each, one full share together.
        k.clips = {{"ultimate",
                    1.0f,
                    {{0.05f, "StartTele"}, {0.4f, "DmgToTarget"}, {0.55f, "DmgToTargetPush"}, {0.8f, "StopTele"}}},
                   {"skill3", 0.9f, {{0.25f, "Skill3"}, {0.4f, "Skill3BTuluc"}, {0.55f, "Skill3B"}}}};
        return k;
    }();
    return kit;
}
