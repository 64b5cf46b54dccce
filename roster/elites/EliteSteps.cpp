/*
 * Supplies the building blocks of the elites' ultimates. Definition gives the starting kit, to
 * which a caller adds hits, a dash or a teleport strike, and StrikeClip lays out the times at
 * which the animation calls them by event name. The names written here and those in the callers'
 * events must therefore agree.
 */
#include "roster/elites/EliteSteps.h"

#include "roster/kit/KitDefaults.h"

namespace EliteSteps {
namespace {

constexpr float kStart = 0.1f;
constexpr float kHitSpacing = 0.05f;
constexpr float kTail = 0.15f;  // from the last event to the clip's end

}  // namespace

KitDefinition Definition(std::string name, float chargeTime) {
    KitDefinition k;
    k.name = std::move(name);
    k.ultimate = {.zoom = kZoom, .chargeTime = chargeTime, .ownFreeze = true};
    // Callers append to this list; assigning a new one would drop the normal shot.
    k.events = {{"Skill1", NormalShotStep{}}};
    return k;
}

HitEventDef Hit(std::string key, float share, bool push, std::optional<float> scatter, std::optional<RangeSlot> guard) {
    return HitEventDef{.skill = SkillKind::Ultimate,
                       .guard = guard,
                       .effect = {std::move(key)},
                       .scatter = scatter,
                       .damage = {KitDefaults::kUltimateDamage, share},
                       .push = push};
}

void AddTeleportStrike(KitDefinition& kit, float distance) {
    // Replaces any teleports already in the kit, which keeps index 0 right for both references
    // below.
    kit.teleports = {TeleportDef{.skill = SkillKind::Ultimate,
                                 .distance = distance,
                                 .hide = ChargeParticle::Ultimate,
                                 .targetStop = TargetStop::IfHitting}};
    kit.events.push_back({"StartTele", TeleportStartRef{0}});
    kit.events.push_back({"StopTele", TeleportStopRef{0}});
}

DashDef Dash(float seconds) {
    return DashDef{.skill = SkillKind::Ultimate,
                   .distance = 1,
                   .duration = seconds,
                   .targetStop = TargetStop::IfHitting,
                   .hide = ChargeParticle::Ultimate};
}

engine::AnimatorClipReplacement StrikeClip(const std::string& start, float firstHit, int hits, bool teleport) {
    engine::AnimatorClipReplacement clip{"ultimate", 0, {{kStart, start}}};
    float at = firstHit;
    // Each pass leaves the time one spacing past the hit just added, which is where the pushing
    // hit goes; with 1 hit or fewer the loop adds nothing.
    for (int i = 1; i < hits; ++i, at += kHitSpacing) clip.events.push_back({at, "DmgToTarget"});
    clip.events.push_back({at, "DmgToTargetPush"});
    if (teleport) {
        at += kHitSpacing * 2;
        clip.events.push_back({at, "StopTele"});
    }
    // Worked out last from the final event: a push at 1.15 s without a teleport gives 1.3 s.
    clip.length = at + kTail;
    return clip;
}

}  // namespace EliteSteps
