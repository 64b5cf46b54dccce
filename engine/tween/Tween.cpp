/*
 * Forwards handle calls to a pooled TweenCore. Core() first checks that the core still runs this
 * handle's tween, and otherwise the call does nothing. The settings return the handle either way,
 * so a chain also works on an inactive one.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Time.h"

namespace engine {

// The generation tells a reused core apart: a handle made at 4 fails once Release moves the core
// to 5, even if a new tween is active there. active() covers the time between a tween's end and
// its Release.
TweenCore* Tween::Core() const {
    return core_ && core_->generation() == generation_ && core_->active() ? core_ : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Core()) core->SetDelay(SecondsToMicros(seconds));
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Core()) core->SetEase(ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Core()) core->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto core = Core()) core->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::SetId(int id) {
    if (auto core = Core()) core->SetId(id);
    return *this;
}

// Replaces an int id too: a tween has one id, of the kind set last.
Tween& Tween::SetId(std::string_view id) {
    if (auto core = Core()) core->SetId(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (auto core = Core()) core->SetTarget(target);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (auto core = Core()) core->SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::From() {
    if (auto core = Core()) core->From();
    return *this;
}

void Tween::Complete() {
    if (auto core = Core()) core->Complete();
}

void Tween::Kill() {
    if (auto core = Core()) core->Kill();
}

// The core's clock mark still moves on while paused, so Play does not make up the paused time.
void Tween::Pause() {
    if (auto core = Core()) core->SetPaused(true);
}

void Tween::Play() {
    if (auto core = Core()) core->SetPaused(false);
}

bool Tween::IsActive() const { return Core() != nullptr; }

// Also true while a delay is still running.
bool Tween::IsPlaying() const {
    auto core = Core();
    return core && !core->paused();
}

}  // namespace engine
