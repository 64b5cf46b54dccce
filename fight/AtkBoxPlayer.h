#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "fight/StrikeGuard.h"

class BaseController;
namespace engine {
class Collider2D;
}

// The melee hit box on a child of every fighter: the attack clips switch it on for the
// frames of each combo hit, and it lands that hit on the opposing fighter it meets.
class AtkBoxPlayer : public engine::Component {
public:
    BaseController* m_Base = nullptr;
    engine::Ref<BaseController> targetBase;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Hit(engine::Collider2D* other, float dmg);

private:
    // One swing hits a fighter once; switching the box on re-arms it for the new swing.
    StrikeGuard strikeGuard_;
};
