#pragma once

#include <memory>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeBlock {
    bool alive = true;
};

// Base of game objects and components: an identity whose liveness others can watch.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<LifeBlock>& lifeBlock() const { return life_; }
    bool IsAlive() const { return life_->alive; }
    // True between Destroy and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    friend class World;
    std::shared_ptr<LifeBlock> life_ = std::make_shared<LifeBlock>();
    bool destroyPending_ = false;
};

// Destroys an object or a component at the end of the frame; the caller's callback
// runs on to its end. Destroying a Transform alone is refused.
void Destroy(Object* object);

// A handle that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                           // NOLINT
    Ref(T* target) : ptr_(target), life_(target ? target->lifeBlock() : nullptr) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.Raw()), life_(other.Life()) {}  // NOLINT

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    T* Raw() const { return ptr_; }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
};

}  // namespace engine
