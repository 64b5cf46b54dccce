#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Transform;

// Flies a handful of icons from a point to a counter: icon i sets off interval × i
// seconds after the start and reaches the counter duration seconds later, on a
// straight line to where the counter is at that frame. It runs in unscaled time, so it
// plays on while the game is paused. Icons are children named "Icon", each with an
// Image of iconSprite, reused between flights. The UI has one space, so a screen
// position and a canvas position are the same point.
class CollectEffect : public Component {
public:
    Ref<Transform> target;  // the counter
    std::string iconSprite;
    float duration = 0.8f;
    float interval = 0.05f;

    // onArrive runs once per icon as it reaches the counter, onComplete once after the
    // last. Several flights may run at once. With no target the error is logged and
    // every callback runs at once; a count of 0 or less completes at once. A flight
    // still running when the effect is disabled ends without its callbacks.
    void Play(int count, Vector3 from, std::function<void()> onArrive = {}, std::function<void()> onComplete = {});

    bool IsPlaying() const { return !flights_.empty(); }
    // The icons in the air, in launch order.
    std::vector<GameObject*> FlyingIcons() const;

    void Update() override;
    void OnDisable() override;

private:
    struct Flight {
        int64_t startMicros = 0;
        Vector3 from;
        Vector3 to;
        struct Icon {
            Ref<GameObject> object;
            bool landed = false;
        };
        std::vector<Icon> icons;
        int arrived = 0;
        std::function<void()> onArrive;
        std::function<void()> onComplete;
        bool live = true;
    };

    GameObject* TakeIcon();
    void Advance(Flight& flight, int64_t now);
    void Land(GameObject& icon);

    std::vector<std::shared_ptr<Flight>> flights_;
    std::vector<Ref<GameObject>> spareIcons_;
};

}  // namespace engine
