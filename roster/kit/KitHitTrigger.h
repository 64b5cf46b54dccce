#pragma once

#include "engine/core/Component.h"
#include "roster/kit/KitDefinition.h"

class KitState;

// The hit trigger of a kit's hit box: the first collider that enters the box sets the
// kit's range flag of the box and switches the box off. It tests no tag: the box's
// physics layer decides what can reach it. The named trigger classes are this one
// behaviour, each for its kit class and flag (HitTriggerOf).
class KitHitTrigger : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual KitState* Owner() const = 0;
    virtual RangeSlot Slot() const = 0;
};

// A named trigger: `player` is the kit class of its own side, set by the template.
template <class Kit, RangeSlot S>
class HitTriggerOf : public KitHitTrigger {
public:
    static constexpr RangeSlot kSlot = S;
    Kit* player = nullptr;

protected:
    KitState* Owner() const override { return player; }
    RangeSlot Slot() const override { return S; }
};
