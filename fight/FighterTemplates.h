#pragma once

#include <string>

namespace engine {
class GameObject;
}
struct KitEntry;

// The fighter templates: "Player/<id>" and "Npc/<id>" for every roster id and every custom
// hero class, and "Npc/<id>" for every campaign enemy the creep table lists. Templates are
// inactive, so a fighter's creation runs when its creator activates it.
class FighterTemplates {
public:
    inline static const std::string kController = "anim/PlayerFighter";
    inline static const std::string kNpcController = "anim/NpcFighter";
    inline static const std::string kSkeleton = "anim/FighterSkeleton";
    inline static const std::string kPowerUpSkeleton = "anim/PowerUpAura";
    inline static const std::string kCreepTable = "data/CreepData";
    static constexpr int kFirstRosterId = 2;
    static constexpr int kLastRosterId = 92;
    static constexpr int kFirstCustomId = 189;
    static constexpr int kLastCustomId = 198;
    static constexpr int kFirstCampaignId = 199;

    static void RegisterAll();
    // Fills a root with one roster fighter or custom hero class of the side and id, with the
    // id's kit; an id without a kit is refused, logged, and the root left bare.
    static void Build(engine::GameObject& root, bool isPlayer, int id);
    // The same with the given kit, whatever the registry holds for the id: the kit's class
    // of the side with its parts, and the side's controller with the kit's release clips.
    static void Build(engine::GameObject& root, bool isPlayer, int id, const KitEntry& kit);
    // Fills a root with a campaign creep of the id, which takes the stats of its story record
    // when it wakes (a campaign elite is built with its kit, as Build does).
    static void BuildCreep(engine::GameObject& root, int id);
};
