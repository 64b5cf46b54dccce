/*
 * Converts between local and world space by walking the parent chain, and keeps the hierarchy
 * links in step on both sides. World values are computed on demand rather than stored, so a
 * parent's move needs no pass over its children; the world setters turn their input into local
 * values and call Changed for the sake of caches. SetParent builds on Detach and the world
 * getters, then tells World when the object's activity has changed.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform::Transform() { SetReceivesFrames(false); }

// Scales, rotates, translates, then hands over to the parent. With scale 2, no rotation and
// position (3,0,0), local (1,0,0) becomes (5,0,0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down. An axis scaled to 0 has no inverse and yields 0
// instead of infinity or NaN.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y), divide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}

void Transform::SetLocalEulerAngles(Vector3 euler) {
    localEuler_ = euler;
    localRotation_ = Quaternion::Euler(euler);
    Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    localEuler_ = q.eulerAngles();
    Changed();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

// Multiplies the scales axis by axis and leaves rotation out, so below a rotated, unevenly scaled
// parent it is an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Stamps come from one rising counter, so the maximum moves when any link of the chain changes:
// own stamp 5 under a parent stamped 9 gives 9.
uint64_t Transform::worldChangeStamp() const {
    uint64_t latest = changeStamp_;
    for (const Transform* t = parent_; t; t = t->parent_) latest = std::max(latest, t->changeStamp_);
    return latest;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Counts a transform as its own child, which is how SetParent also refuses to parent a transform
// to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Changed();
    ++parentingVersion_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + gameObject->name + "\" cannot become a child of its own descendant");
        return;
    }
    // These read through the current parent, so they are taken before Detach cuts the link.
    const bool wasActive = gameObject->activeInHierarchy();
    const int scene = gameObject->sceneHandle();
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    Detach();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
        Changed();
        ++parentingVersion_;
    } else {
        // The scene is kept on the root, so a transform that becomes one takes over the scene it
        // belonged to.
        gameObject->scene_ = scene;
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
        Changed();
    }

    const bool nowActive = gameObject->activeInHierarchy();
    if (!wasActive && nowActive) World::OnActivated(*gameObject);
    if (wasActive && !nowActive) World::OnDeactivated(*gameObject);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: \"" + gameObject->name + "\" has no child " + std::to_string(index));
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Takes the first child matching each segment and does not back up: with two children named "a",
// "a/b" fails if just the second holds "b". Empty segments are skipped, and an empty path gives
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject->name == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A.
    // SetAsLastSibling would pass 3 here and be clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
