#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class CameraBounds;
class CameraShake;
class CinematicCamera;
class Transform;

enum class CameraUpdateType { FixedUpdate, LateUpdate };

// The 2D camera rig: frames the influence-weighted centre of its targets, lets a
// CinematicCamera on the same object take over the view, keeps the view inside a
// CameraBounds when that is on, and adds a CameraShake's offset. It moves its own
// transform and sets the zoom of the Camera on its object, once per fixed step or once
// per frame after animation (LateUpdate), as updateType says; it can be switched at any time.
class MultiTargetCamera : public Component {
public:
    struct Target {
        Ref<Transform> transform;
        float horizontalInfluence = 1;
        float verticalInfluence = 1;
    };

    CameraUpdateType updateType = CameraUpdateType::FixedUpdate;

    // Adding a transform already followed replaces its influences.
    void AddCameraTarget(Transform* target, float horizontalInfluence = 1, float verticalInfluence = 1);
    void RemoveCameraTarget(Transform* target);
    void RemoveAllCameraTargets() { targets_.clear(); }
    const std::vector<Target>& targets() const { return targets_; }

    // The view of the last step after cinematic and bounds, before shake; before the first
    // step, where the camera stands.
    Vector2 viewPosition() const;

    // Frames, composes and moves the camera now.
    void Step();
    // Moves the camera to the last composed view plus the current shake offset; nothing
    // before the first step.
    void ApplyView();

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    // The rig's other parts on this object, found again only when its components changed.
    struct Parts {
        uint64_t version = ~uint64_t{0};
        CinematicCamera* cinematic = nullptr;
        CameraBounds* bounds = nullptr;
        CameraShake* shake = nullptr;
        Camera* camera = nullptr;
    };
    const Parts& parts();
    void Frame();

    std::vector<Target> targets_;
    Vector2 framed_;
    Vector2 view_;
    Vector2 applied_;  // the position last written, to tell a move by hand
    float zoom_ = 1;
    bool stepped_ = false;
    Parts parts_;
};

}  // namespace engine
