/*
 * Serves two roster entries with one kit that differs in a single flag. The entry picks an add
 * function, which creates the fighter and sets isBelloc41 on it; when the ultimate's clip calls
 * DmgToTargetPush, the method reads that flag to choose the whole or the half hit. The other
 * events come straight from the shared definition, which knows nothing of the flag.
 */
#include "roster/26_51/Belloc41.h"

#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

namespace {

// Shared by the ultimate's hit and by ownStepKeys, so the two cannot drift apart.
const std::string kUltimateHitKey = "Belloc_Skill2Effect";

// The flag is a template argument, so both instances have the same signature and either fits
// KitEntry's add.
template <bool IsBelloc41>
BaseController* AddBelloc41(engine::GameObject& root, bool isPlayer, const KitSettings& settings) {
    BaseController* fighter = AddKitClass<Player41Belloc, Npc41Belloc>(root, isPlayer, settings);
    // A dynamic_cast to the wrong class gives null, so the flag is set on whichever of the two
    // classes was created. A null fighter passes through both tests untouched.
    if (auto* player = dynamic_cast<Player41Belloc*>(fighter)) player->isBelloc41 = IsBelloc41;
    if (auto* npc = dynamic_cast<Npc41Belloc*>(fighter)) npc->isBelloc41 = IsBelloc41;
    return fighter;
}

}  // namespace

// The definition's events, and the ultimate's hit, which is the kit's own step.
#define BELLOC41_METHODS(Class)                                                                                   \
    const ::engine::MethodTable& Class::StaticMethods() {                                                         \
        static const ::engine::MethodTable events = Class::EventTable(Belloc41Kit());                             \
        static const ::engine::MethodTable table(&events,                                                         \
                                                 {::engine::Method("DmgToTargetPush", &Class::DmgToTargetPush)}); \
        return table;                                                                                             \
    }                                                                                                             \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

// The class table keeps the address of the events table, so both are statics and the events table
// is built first.
BELLOC41_METHODS(Player41Belloc)
BELLOC41_METHODS(Npc41Belloc)

template <class Base>
void Belloc41<Base>::DmgToTargetPush() {
    // The ultimate's clip calls this twice. If both hits land, they carry 2 x kUltimateDamage with
    // the flag set and 2 x 0.5 = 1 x with it clear.
    const Belloc41Hits& hits = Belloc41Ultimate();
    KitPatterns::HitEvent(*this, *this, isBelloc41 ? hits.whole : hits.half);
}

// The header declares these instances extern, and the method body is visible here alone, so other
// files link against these two lines.
template class Belloc41<PlayerController>;
template class Belloc41<NPCController>;

// The entry starts with the flag-clear add function and swaps it when the flag is wanted; the kit
// is the same either way.
KitEntry Belloc41Entry(bool isBelloc41) {
    KitEntry entry{Belloc41Kit, AddBelloc41<false>, {}};
    if (isBelloc41) entry.add = AddBelloc41<true>;
    return entry;
}

const Belloc41Hits& Belloc41Ultimate() {
    using namespace KitDefaults;
    // Both hits are built once and differ in damage share alone, so a change to guard, effect or
    // push reaches both roster entries.
    static const Belloc41Hits hits = [] {
        auto hit = [](float share) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {kUltimateHitKey},
                               .damage = {kUltimateDamage, share},
                               .push = true};
        };
        return Belloc41Hits{hit(1), hit(0.5f)};
    }();
    return hits;
}

const KitDefinition& Belloc41Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Belloc41";
        k.ultimate.zoom = 1.2f;
        k.otherSkill.zoom = 1.2f;
        // Each charge arms its own slot, which keeps the ultimate's box from opening the other
        // skill's hits, and the reverse.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        // Both skills' clips call it; it puts both charge particles away.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 2,
                        .hide = ChargeParticle::Both,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // Four of these in the other skill's clip make 4/11 of kOtherSkillDamage when all land.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .guard = RangeSlot::Skill3,
                               .effect = {key},
                               .damage = {kOtherSkillDamage, 1.0f / 11},
                               .push = push};
        };
        // DmgToTargetPush is left out on purpose of place: the class's own method table supplies
        // it, because its damage depends on the fighter's flag.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"StopTele", TeleportStopRef{0}},
            {"DmgToTarget2", hit("Belloc_Skill3Effect1", false)},
            {"DmgToTargetPush2", hit("Belloc_Skill3Effect2", true)},
        };
        // Lists the effect key used by the class's own step, which appears in none of the events
        // above.
        k.ownStepKeys = {kUltimateHitKey};
        // Each box reaches the opponent from where the teleport lands, 2 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.8f, 2.0f}, {1.4f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {2.8f, 2.0f}, {1.4f, 0}}};
        // StopTele comes after the last hit in both clips, so every hit falls between the
        // teleport's start and stop.
        k.clips = {{"ultimate",
                    1.0f,
                    {{0.05f, "StartTele"}, {0.4f, "DmgToTargetPush"}, {0.55f, "DmgToTargetPush"}, {0.8f, "StopTele"}}},
                   {"skill3",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget2"},
                     {0.5f, "DmgToTarget2"},
                     {0.6f, "DmgToTarget2"},
                     {0.75f, "DmgToTargetPush2"},
                     {0.95f, "StopTele"}}}};
        return k;
    }();
    return kit;
}
