#pragma once

#include <string>

namespace engine {
class GameObject;
}

// The default fighter template, registered as "Player/<id>" and "Npc/<id>" for every roster
// id. Templates are inactive, so a fighter's creation runs when its creator activates it.
class FighterTemplates {
public:
    inline static const std::string kController = "anim/PlayerFighter";
    inline static const std::string kSkeleton = "anim/FighterSkeleton";
    inline static const std::string kPowerUpSkeleton = "anim/PowerUpAura";
    static constexpr int kFirstRosterId = 2;
    static constexpr int kLastRosterId = 92;

    static void RegisterAll();
    // Fills a root with one fighter of the side and id.
    static void Build(engine::GameObject& root, bool isPlayer, int id);
};
