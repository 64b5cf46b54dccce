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

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    bool running = false;
    bool hooked = false;  // engine hooks survive Reset, so this does too
};

Registry& R() {
    static Registry registry;
    return registry;
}

void DropEnded() {
    auto& list = R().tweens;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& core) { return !core->active(); }), list.end());
}

template <class Match>
int KillWhere(Match match) {
    int killed = 0;
    for (const auto& core : R().tweens) {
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
    return Tweens::Start(std::make_unique<LerpValue<T>>(std::move(getter), std::move(setter), end), duration, nullptr);
}

}  // namespace

ENGINE_RESET_HOOK(Tweens, [] {
    R().tweens.clear();
    R().running = false;
});

Tween Tweens::Start(std::unique_ptr<TweenValue> value, float duration, Object* target) {
    auto& r = R();
    if (!r.hooked) {
        r.hooked = true;
        Engine::SetHook(Engine::Phase::Tweens, "tween", [] { Run(); });
    }
    auto core = std::make_shared<TweenCore>(std::move(value), SecondsToMicros(duration), target);
    r.tweens.push_back(core);
    return Tween(core);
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
    return KillWhere([id](const TweenCore& core) {
        const int* own = std::get_if<int>(&core.id());
        return own && *own == id;
    });
}

int Tweens::Kill(const std::string& id) {
    return KillWhere([&id](const TweenCore& core) {
        const std::string* own = std::get_if<std::string>(&core.id());
        return own && *own == id;
    });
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
    // with no time passed yet.
    for (size_t i = 0; i < r.tweens.size(); ++i) {
        const std::shared_ptr<TweenCore> core = r.tweens[i];  // a copy: callbacks may kill it
        core->Advance();
    }
    r.running = false;
    DropEnded();
}

}  // namespace engine
