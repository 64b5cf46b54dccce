#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

// A floating gold or gem label of reward screens: each showing it rises 3 units over 1 s of
// game time and switches itself off.
class Effect_Sub : public engine::Component {
public:
    engine::Text* txtValue = nullptr;

    // Places the label and shows the value as gold (checkCoin) or gems.
    void SetText(engine::Vector2 position, int value, bool checkCoin);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween rise_;
};
