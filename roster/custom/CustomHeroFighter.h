#pragma once

#include "roster/custom/CustomHeroDressing.h"
#include "roster/kit/KitFighter.h"

// A custom hero's kit fighter: a kit fighter that, when it wakes, dresses itself in the look
// of its side (CustomHeroDressing) right after the side's own set-up.
template <class Base>
class CustomHeroFighter : public KitFighter<Base> {
public:
    using KitFighter<Base>::KitFighter;

    void OnAwake() override {
        KitFighter<Base>::OnAwake();
        CustomHeroDressing::Dress(*this, this->playerSide());
    }
};
