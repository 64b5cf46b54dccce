#pragma once

#include <memory>

#include "engine/core/InlineFunction.h"

namespace engine {

// Work that finishes on a later frame (a scene load, an asynchronous instantiation,
// an asset load). Completion is always seen on the main thread.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && ok_; }
    float progress() const { return progress_; }
    // Held false, a scene load stops at 0.9 and waits.
    bool allowSceneActivation = true;
    // Called once, on the main thread, when the operation finishes (also when it fails).
    InlineFunction<void(AsyncOperation&)> completed;

    void SetProgress(float p) { progress_ = p; }
    void Finish(bool ok) {
        if (done_) return;
        done_ = true;
        ok_ = ok;
        progress_ = 1.0f;
        if (completed) {
            auto callback = std::move(completed);
            completed = nullptr;
            callback(*this);
        }
    }

private:
    bool done_ = false;
    bool ok_ = false;
    float progress_ = 0.0f;
};

// An operation with a result; the result is the type's empty value when it failed.
template <class T>
class AsyncResult : public AsyncOperation {
public:
    T result{};
};

}  // namespace engine
