/*
 * Builds a kit in which both skills deal damage through hits guarded by a range slot. Leaving the
 * charge arms the skill's slot, the slot's box meets the opponent, and the hit events that name
 * the slot as their guard can then land. The ultimate adds a teleport around its hits, while the
 * other skill strikes from where the fighter stands.
 */
#include "roster/52_62/Arkel52.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player52Arkel, Arkel52Kit())
KIT_DEFINE_METHODS(Npc52Arkel, Arkel52Kit())

const KitDefinition& Arkel52Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Arkel52";
        k.ultimate.zoom = 1.2f;
        k.otherSkill.zoom = 1.2f;
        // The slot has to be the same in three places: here, in the guard of the hit events and in
        // hitBoxes.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        // This hides both charge particles, which is why ultimateExit above sets no hide.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // An empty scatter or turnFrom is passed on as it is. The hits with a scatter of 0.3 have
        // no turnFrom, and the one hit with a turnFrom has no scatter.
        auto hit = [](SkillKind skill, RangeSlot guard, const char* key, std::optional<float> scatter,
                      DamageShare damage, bool push, std::optional<Origin> turnFrom) {
            return HitEventDef{.skill = skill,
                               .guard = guard,
                               .effect = {key},
                               .scatter = scatter,
                               .damage = damage,
                               .push = push,
                               .turnFrom = turnFrom};
        };
        // A share is per hit, so seven landed hits make up the ultimate's full damage.
        const DamageShare ultimateShare{kUltimateDamage, 1.0f / 7};
        const DamageShare otherShare{kOtherSkillDamage, 1.0f / 12};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit(SkillKind::Ultimate, RangeSlot::Skill2, "Arkel_Skill2_1Effect", 0.3f, ultimateShare,
                                false, std::nullopt)},
            {"DmgToTargetPush", hit(SkillKind::Ultimate, RangeSlot::Skill2, "Arkel_Skill2_1Effect", 0.3f, ultimateShare,
                                    true, std::nullopt)},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget2", hit(SkillKind::OtherSkill, RangeSlot::Skill3, "Arkel_Skill3_1Effect", 0.3f, otherShare,
                                 false, std::nullopt)},
            // On the opponent, turned along the line from trnShoot.
            {"DmgToTargetPush2", hit(SkillKind::OtherSkill, RangeSlot::Skill3, "Arkel_Skill3_2Effect", std::nullopt,
                                     otherShare, true, Origin::ShootPoint)},
        };
        // The ultimate's box reaches the opponent from where the teleport lands, 1 short of it;
        // the other skill's from where the fighter stands.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {3.0f, 2.2f}, {1.4f, 0}}};
        // The skill3 clip fires DmgToTarget2 three times and the push once, at the end: 4 x 1/12,
        // or a third of kOtherSkillDamage when all four land.
        k.clips = {
            TeleportStrikeClip("ultimate"),
            {"skill3",
             1.0f,
             {{0.3f, "DmgToTarget2"}, {0.4f, "DmgToTarget2"}, {0.5f, "DmgToTarget2"}, {0.65f, "DmgToTargetPush2"}}}};
        return k;
    }();
    return kit;
}
