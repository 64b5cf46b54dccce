#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A copyable callable like std::function, with room inside for a capture of Capacity
// bytes (std::function keeps only 16 bytes of trivially copyable capture inside), so a
// callback that captures a Ref and a value or two is stored without touching the heap.
// A larger callable is kept on the heap, as std::function would. An empty
// std::function or a null function pointer makes an empty InlineFunction.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InlineFunction(F&& f) {  // NOLINT: converts from any callable, as std::function does
        using Callable = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable> ||
                      std::is_same_v<Callable, std::function<R(Args...)>>) {
            if (!f) return;
        }
        if constexpr (Fits<Callable>) {
            ::new (static_cast<void*>(buffer_)) Callable(std::forward<F>(f));
            ops_ = &kInline<Callable>;
        } else {
            ::new (static_cast<void*>(buffer_)) Callable*(new Callable(std::forward<F>(f)));
            ops_ = &kHeap<Callable>;
        }
    }

    InlineFunction(const InlineFunction& other) {
        if (!other.ops_) return;
        other.ops_->copy(buffer_, other.buffer_);
        ops_ = other.ops_;
    }
    InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(buffer_, other.buffer_);
        other.ops_ = nullptr;
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) *this = InlineFunction(other);
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this == &other) return *this;
        reset();
        ops_ = other.ops_;
        if (ops_) ops_->move(buffer_, other.buffer_);
        other.ops_ = nullptr;
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~InlineFunction() { reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty one throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
    }

    void reset() noexcept {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;  // and destroys from
        void (*destroy)(void*) noexcept;
    };

    template <class C>
    static constexpr bool Fits = sizeof(C) <= Capacity &&
                                 alignof(C) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<C>;

    template <class C>
    static constexpr Ops kInline = {
        [](void* self, Args&&... args) -> R {
            return std::invoke(*static_cast<C*>(self), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) C(*static_cast<const C*>(from)); },
        [](void* to, void* from) noexcept {
            ::new (to) C(std::move(*static_cast<C*>(from)));
            static_cast<C*>(from)->~C();
        },
        [](void* self) noexcept { static_cast<C*>(self)->~C(); },
    };

    template <class C>
    static constexpr Ops kHeap = {
        [](void* self, Args&&... args) -> R {
            return std::invoke(**static_cast<C**>(self), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) C*(new C(**static_cast<C* const*>(from))); },
        [](void* to, void* from) noexcept { ::new (to) C*(*static_cast<C**>(from)); },
        [](void* self) noexcept { delete *static_cast<C**>(self); },
    };

    alignas(std::max_align_t) unsigned char buffer_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
