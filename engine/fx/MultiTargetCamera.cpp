/*
 * Works out where the camera belongs and writes it to the transform, once per step in the chosen
 * update. Step frames the weighted targets, lets a playing cinematic replace that view, clamps the
 * result and hands it to ApplyView, which adds the shake. The shake goes into applied_ alone while
 * view_ stays unshaken, so offsets do not build up and ApplyView can be called again between
 * steps.
 */
#include "engine/fx/MultiTargetCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/Camera.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/CameraShake.h"
#include "engine/fx/CinematicCamera.h"

namespace engine {

// Before the first step view_ holds no result, so the transform's position is reported.
Vector2 MultiTargetCamera::viewPosition() const { return stepped_ ? view_ : Vector2(transform->position()); }

void MultiTargetCamera::AddCameraTarget(Transform* target, float horizontalInfluence, float verticalInfluence) {
    if (!target) {
        Log::Error("MultiTargetCamera on \"" + gameObject->name + "\": a null target is not followed");
        return;
    }
    if (horizontalInfluence < 0 || verticalInfluence < 0) {
        Log::Error("MultiTargetCamera on \"" + gameObject->name + "\": negative influence of \"" +
                   target->gameObject->name + "\" taken as 0");
        horizontalInfluence = std::max(horizontalInfluence, 0.0f);
        verticalInfluence = std::max(verticalInfluence, 0.0f);
    }
    // Adding a target again updates its influences; a second entry would count it twice in the
    // average.
    for (auto& t : targets_) {
        if (t.transform.get() == target) {
            t.horizontalInfluence = horizontalInfluence;
            t.verticalInfluence = verticalInfluence;
            return;
        }
    }
    targets_.push_back({target, horizontalInfluence, verticalInfluence});
}

void MultiTargetCamera::RemoveCameraTarget(Transform* target) {
    std::erase_if(targets_, [target](const Target& t) { return t.transform.get() == target; });
}

void MultiTargetCamera::FixedUpdate() {
    if (updateType == CameraUpdateType::FixedUpdate) Step();
}

void MultiTargetCamera::LateUpdate() {
    if (updateType == CameraUpdateType::LateUpdate) Step();
}

void MultiTargetCamera::Frame() {
    // Has to come first, since the loop below dereferences each remaining target.
    std::erase_if(targets_, [](const Target& t) { return !t.transform; });
    // An axis no target weighs on keeps its framing; a camera moved by hand since the last
    // step is framed from where it was put.
    const Vector2 now = transform->position();
    if (!stepped_ || !(now == applied_)) framed_ = now;
    float sumX = 0, sumY = 0, weightX = 0, weightY = 0;
    for (const auto& t : targets_) {
        const Vector3 p = t.transform->position();
        sumX += p.x * t.horizontalInfluence;
        sumY += p.y * t.verticalInfluence;
        weightX += t.horizontalInfluence;
        weightY += t.verticalInfluence;
    }
    // Targets at x 0 and 10 with influences 1 and 3 give 30 / 4 = 7.5. The check also avoids
    // dividing by zero.
    if (weightX > 0) framed_.x = sumX / weightX;
    if (weightY > 0) framed_.y = sumY / weightY;
}

const MultiTargetCamera::Parts& MultiTargetCamera::parts() {
    // The pointers are looked up again only when the object's component version differs, so go
    // through parts() and do not keep them elsewhere.
    if (parts_.version != gameObject->componentsVersion()) {
        parts_.version = gameObject->componentsVersion();
        parts_.cinematic = GetComponent<CinematicCamera>();
        parts_.bounds = GetComponent<CameraBounds>();
        parts_.shake = GetComponent<CameraShake>();
        parts_.camera = GetComponent<Camera>();
    }
    return parts_;
}

void MultiTargetCamera::Step() {
    Frame();
    view_ = framed_;
    zoom_ = 1;
    if (auto* cinematic = parts().cinematic; cinematic && cinematic->isActiveAndEnabled()) {
        if (cinematic->isPlaying()) view_ = cinematic->Evaluate(framed_, zoom_);
    }
    // Clamping after the cinematic holds shots to the bounds too, while the shake added later may
    // pass them.
    if (auto* bounds = parts().bounds; bounds && bounds->active()) view_ = bounds->Clamp(view_);
    stepped_ = true;
    ApplyView();
}

void MultiTargetCamera::ApplyView() {
    // CameraShake can call this before any step has produced a view.
    if (!stepped_) return;
    applied_ = view_;
    if (auto* shake = parts().shake; shake && shake->isActiveAndEnabled()) applied_ += shake->Offset();
    transform->SetPosition({applied_.x, applied_.y, transform->position().z});
    // Read back because Frame compares exactly, and a difference from the value set would pass for
    // a move by hand.
    applied_ = transform->position();
    if (auto* camera = parts().camera) camera->zoom = zoom_;
}

}  // namespace engine
