/*
 * Pairs getters and setters of a Transform and hands them to TweenMember, which rejects null and
 * queues the tween. No position or scale is read at the call: the getter runs once when the tween
 * starts, after any delay or at From, and the setter runs on the steps that follow. The uniform
 * DOScale goes through the Vector3 one.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TargetTween.h"

namespace engine {
namespace {

Vector3 Position(const Transform& t) { return t.position(); }
void SetPosition(Transform& t, Vector3 p) { t.SetPosition(p); }

}  // namespace

Tween DOMove(Transform* transform, Vector3 end, float duration) {
    return TweenMember("DOMove", transform, end, duration, false, Position, SetPosition);
}

// The offset is added when the start is read: from x = 1, an offset of 2 ends at 3, and with From
// the tween runs from 3 to 1.
Tween DOMoveBy(Transform* transform, Vector3 offset, float duration) {
    return TweenMember("DOMoveBy", transform, offset, duration, true, Position, SetPosition);
}

Tween DOMoveX(Transform* transform, float end, float duration) {
    return TweenMember(
        "DOMoveX", transform, end, duration, false, [](const Transform& t) { return t.position().x; },
        [](Transform& t, float x) {
            // Read afresh on each step, so y and z keep what another tween or mover wrote since
            // the last one.
            Vector3 p = t.position();
            p.x = x;
            t.SetPosition(p);
        });
}

Tween DOMoveY(Transform* transform, float end, float duration) {
    return TweenMember(
        "DOMoveY", transform, end, duration, false, [](const Transform& t) { return t.position().y; },
        [](Transform& t, float y) {
            Vector3 p = t.position();
            p.y = y;
            t.SetPosition(p);
        });
}

Tween DOLocalMove(Transform* transform, Vector3 end, float duration) {
    return TweenMember(
        "DOLocalMove", transform, end, duration, false, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 p) { t.SetLocalPosition(p); });
}

Tween DOScale(Transform* transform, Vector3 end, float duration) {
    return TweenMember(
        "DOScale", transform, end, duration, false, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 s) { t.SetLocalScale(s); });
}

Tween DOScale(Transform* transform, float end, float duration) {
    return DOScale(transform, Vector3{end, end, end}, duration);
}

}  // namespace engine
