/*
 * Combines a ranged ultimate with a dash combo. The other skill's clip dashes up to the opponent,
 * plays four hits guarded by the Skill3 slot, and ends with a shot standing on the opponent that
 * has no guard of its own. The effect keys begin with Delmak, so a search for the kit's name will
 * not find them.
 */
#include "roster/26_51/Dunmere46.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player46Dunmere, Dunmere46Kit())
KIT_DEFINE_METHODS(Npc46Dunmere, Dunmere46Kit())

const KitDefinition& Dunmere46Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Dunmere46";
        // This replaces the whole ultimate setting: fields not named here take the type's own
        // defaults, not values KitDefinition may have given them. The next line changes one field
        // and leaves the rest.
        k.ultimate = {.zoom = 0.8f, .chargeTime = 1.2f, .ownFreeze = false};
        k.otherSkill.zoom = 0.8f;
        // Arming happens as the charge ends, before the clip's first hit, and names the slot that
        // guards the hits and owns BoxSkill3.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        // Scatter and turnFrom are optional: the first hit passes no scatter and a turning origin,
        // the later ones 0.3 and no turning. Passing std::nullopt sets the field to empty instead
        // of leaving it at its default.
        auto hit = [](const char* key, std::optional<float> scatter, bool push, std::optional<Origin> turnFrom) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {key},
                               .scatter = scatter,
                               .damage = {kOtherSkillDamage, 1.0f / 11},
                               .push = push,
                               .turnFrom = turnFrom};
        };
        // The dash distance of 2 and the box go together: taken as width and centre offset, the
        // box spans 1.4 - 1.5 = -0.1 to 1.4 + 1.5 = 2.9, which takes in an opponent 2 away. A
        // longer dash distance needs a longer box.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Delmak_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1.0f / 7},
                                     .hideAfter = ChargeParticle::Ultimate}},
            // No sound and no stop of the opponent; the particle the charge exit hid goes again.
            {"DashEffect", DashDef{.skill = SkillKind::OtherSkill,
                                   .distance = 2,
                                   .duration = 0.3f,
                                   .targetStop = TargetStop::Never,
                                   .hide = ChargeParticle::OtherSkill}},
            // On the opponent, turned along the line from the ultimate's emitter.
            {"DmgToTarget1", hit("Delmak_Skill3Effect1", std::nullopt, false, Origin::UltimateEmitter)},
            {"DmgToTarget", hit("Delmak_Skill3Effect2", 0.3f, false, std::nullopt)},
            {"DmgToTargetPush", hit("Delmak_Skill3Effect2", 0.3f, true, std::nullopt)},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Delmak_Skill3"},
                                     .origin = Origin::Target,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1.0f / 11}}},
        };
        // It reaches the opponent from where the dash ends, 2 short of it.
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {3.0f, 2.0f}, {1.4f, 0}}};
        // The dash starts at 0.05 and lasts 0.3, so it ends at 0.35, before the first hit at 0.45.
        // The four hits and the standing shot carry 1/11 each, 5/11 of kOtherSkillDamage in all.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}},
                   {"skill3",
                    1.3f,
                    {{0.05f, "DashEffect"},
                     {0.45f, "DmgToTarget1"},
                     {0.55f, "DmgToTarget"},
                     {0.65f, "DmgToTarget"},
                     {0.75f, "DmgToTargetPush"},
                     {0.9f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
