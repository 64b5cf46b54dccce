#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

// Position, rotation and scale, and the place in the hierarchy. Every game object has
// exactly one, as its first component.
class Transform : public Component {
public:
    Transform();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Vector3 position() const;
    void SetPosition(Vector3 p);
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 euler);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null, with a logged error, for an index out of range.
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<Transform*>& children() const { return children_; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Change tracking for caches of world-space figures. Every change of the local
    // position, rotation or scale, or of the parent, gives the transform a new stamp, later
    // than any stamp given before.
    uint64_t changeStamp() const { return changeStamp_; }
    // The latest stamp on the way up to the root: it moves whenever the world position,
    // rotation or scale may have changed, through a parent's change too.
    uint64_t worldChangeStamp() const;
    // Moves whenever any transform gains or loses a parent, for caches of what lies above
    // an object.
    static uint64_t parentingVersion() { return parentingVersion_; }

private:
    friend class GameObject;
    friend class World;
    void Detach();
    void Changed() { changeStamp_ = ++lastStamp_; }

    Vector3 localPosition_;
    Vector3 localEuler_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t changeStamp_ = ++lastStamp_;

    static inline uint64_t lastStamp_ = 0;
    static inline uint64_t parentingVersion_ = 0;
};

}  // namespace engine
