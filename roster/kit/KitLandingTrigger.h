#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "roster/kit/KitDefinition.h"

// The hit trigger of a box whose skill lands its hit from the trigger itself: the first
// collider that enters the box runs the kit's hit event (called by its name, as a clip
// calls an event) and switches the box off, so that the skill lands one hit per arming of
// its box. It tests no tag and sets no range flag. The named trigger classes are this one
// behaviour, each for its kit class, box and hit (LandingTriggerOf).
class KitLandingTrigger : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual engine::Component* Owner() const = 0;
    virtual std::string_view Hit() const = 0;
    // A box that lands a hit at every entry keeps itself on.
    virtual bool StaysOn() const { return false; }
};

// The name of a kit's hit event, as a template argument.
template <std::size_t N>
struct HitName {
    constexpr HitName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// A named landing trigger: `player` is the kit class of its own side, set by the template.
template <class Kit, RangeSlot S, HitName Name>
class LandingTriggerOf : public KitLandingTrigger {
public:
    static constexpr RangeSlot kSlot = S;
    Kit* player = nullptr;

protected:
    engine::Component* Owner() const override { return player; }
    std::string_view Hit() const override { return Name.text; }
};

// The same, leaving its box on: every collider that enters lands one more hit.
template <class Kit, RangeSlot S, HitName Name>
class StayingTriggerOf : public LandingTriggerOf<Kit, S, Name> {
protected:
    bool StaysOn() const override { return true; }
};
