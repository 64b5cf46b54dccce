#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens of a transform; the transform is their target (Tweens::Kill(transform)).
// A null transform logs an error and gives an inactive handle.

// To a world position.
Tween DOMove(Transform* transform, Vector3 end, float duration);
// By a world offset from where the transform is when the tween starts.
Tween DOMoveBy(Transform* transform, Vector3 offset, float duration);
// One world axis; the others stay free for other movers.
Tween DOMoveX(Transform* transform, float end, float duration);
Tween DOMoveY(Transform* transform, float end, float duration);
Tween DOLocalMove(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

}  // namespace engine
