#pragma once

#include <string>

// The fight's physics layers and which of them meet.
class FightLayers {
public:
    inline static const std::string Player = "Player";
    inline static const std::string Enemy = "Enemy";
    inline static const std::string AttBoxPlayer = "AttBox_Player";
    inline static const std::string AttBoxEnemy = "AttBox_Enemy";
    inline static const std::string Shoot = "Shoot";
    inline static const std::string SkillPlayer = "SkillPlayer";
    inline static const std::string SkillEnemy = "SkillEnemy";

    // Names the layers and sets the collision matrix: each side's hit box and skills meet
    // only the other side's fighter, normal shots meet both fighters, the fighters pass
    // through each other, and no two attacks meet.
    static void Setup();
    static int Layer(const std::string& name);
    // For a skill launched at the fighter tagged targetTag ("Enemy" or "Player"): the skill
    // layer of the side that launches it, and that of the target's side, whose skills it meets.
    static const std::string& OwnSkillLayer(const std::string& targetTag);
    static const std::string& TargetSkillLayer(const std::string& targetTag);
};
