#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/tween/LerpValue.h"

namespace engine {
namespace {

// Cores are made once and reused: a core whose tween ended goes back to the free list
// when the list of running tweens is tidied, and a handle to the ended tween tells by the
// core's generation that the core has moved on.
struct Registry {
    std::vector<std::unique_ptr<TweenCore>> cores;  // every core made; never freed, so handles stay safe
    std::vector<TweenCore*> free;
    std::vector<TweenCore*> tweens;  // running, in the order they were started
    bool running = false;
    bool hooked = false;  // engine hooks survive Reset, so this does too
};

Registry& R() {
    // Never destroyed: a handle held by a static object may be touched at exit.
    static Registry* registry = new Registry;
    return *registry;
}

void Recycle(TweenCore* core) {
    core->Release();
    R().free.push_back(core);
}

void DropEnded() {
    auto& list = R().tweens;
    auto kept = std::remove_if(list.begin(), list.end(), [](TweenCore* core) {
        if (core->active()) return false;
        Recycle(core);
        return true;
    });
    list.erase(kept, list.end());
}

template <class Match>
int KillWhere(Match match) {
    int killed = 0;
    for (TweenCore* core : R().tweens) {
        if (core->active() && match(*core)) {
            core->Kill();
            ++killed;
        }
    }
    // During the tween phase the list is walked by index; it is tidied when the walk ends.
    if (!R().running) DropEnded();
    return killed;
}

template <class T>
Tween ToValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Tweens::Emplace<LerpValue<T>>(duration, nullptr, std::move(getter), std::move(setter), end);
}

}  // namespace

ENGINE_RESET_HOOK(Tweens, [] {
    auto& r = R();
    for (TweenCore* core : r.tweens) Recycle(core);
    r.tweens.clear();
    r.running = false;
});

TweenCore& Tweens::Acquire(float duration, Object* target) {
    auto& r = R();
    if (!r.hooked) {
        r.hooked = true;
        Engine::SetHook(Engine::Phase::Tweens, "tween", [] { Run(); });
    }
    TweenCore* core = nullptr;
    if (!r.free.empty()) {
        core = r.free.back();
        r.free.pop_back();
    } else {
        core = r.cores.emplace_back(std::make_unique<TweenCore>()).get();
    }
    core->Begin(SecondsToMicros(duration), target);
    r.tweens.push_back(core);
    return *core;
}

Tween Tweens::Start(std::unique_ptr<TweenValue> value, float duration, Object* target) {
    TweenCore& core = Acquire(duration, target);
    core.AdoptValue(std::move(value));
    return Tween(&core);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return ToValue(std::move(getter), std::move(setter), end, duration);
}

int Tweens::Kill(int id) {
    return KillWhere([id](const TweenCore& core) { return core.HasId(id); });
}

int Tweens::Kill(const std::string& id) {
    return KillWhere([&id](const TweenCore& core) { return core.HasId(std::string_view(id)); });
}

int Tweens::Kill(const Object* target) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& core) { return core.target() == target; });
}

int Tweens::KillAll() {
    return KillWhere([](const TweenCore&) { return true; });
}

void Tweens::Run() {
    auto& r = R();
    r.running = true;
    // By index, since callbacks may start tweens; those get their first step at once,
    // with no time passed yet. No core is recycled while the walk runs.
    for (size_t i = 0; i < r.tweens.size(); ++i) r.tweens[i]->Advance();
    r.running = false;
    DropEnded();
}

}  // namespace engine
