#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class UlitmateMekron21;

// Hands every trigger contact of a beam's box to the beam, with this box's lock time.
class CollisionUltimateMekron21 : public engine::Component {
public:
    engine::Ref<UlitmateMekron21> ultimateMekron21;
    float timeLock = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
