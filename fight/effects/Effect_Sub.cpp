#include "fight/effects/Effect_Sub.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kRise = 3.0f;
constexpr float kRiseSeconds = 1.0f;
}  // namespace

void Effect_Sub::SetText(engine::Vector2 position, int value, bool checkCoin) {
    transform->SetPosition({position.x, position.y, 0});
    if (!txtValue) {
        engine::Log::Error("Effect_Sub on " + gameObject->name + " has no text element");
        return;
    }
    const std::string number = std::to_string(value);
    txtValue->text = checkCoin ? "<color = yellow>" + number + "</color> <sprite=0>"
                               : "<color = #00fff6>" + number + "</color> <sprite=1>";
}

void Effect_Sub::OnEnable() {
    engine::GameObject* self = gameObject;
    rise_ = engine::DOMoveBy(transform, {0, kRise, 0}, kRiseSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        self->SetActive(false);
    });
}

// Tweens run on while their target is inactive: a label switched off early must not finish
// its old rise later.
void Effect_Sub::OnDisable() { rise_.Kill(); }
