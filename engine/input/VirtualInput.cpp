#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/ResetHooks.h"

namespace engine {
namespace {

struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::map<std::string, bool> desired;
    std::set<std::string> taps;
    std::map<std::string, ButtonState> sampled;
    Vector2 desiredAxes;
    Vector2 axes;
    bool backTapped = false;
    bool backDown = false;
    bool pointerTapped = false;
    bool pointerDown = false;
    Vector2 pointerPosition;
    std::function<void()> feeder;
    bool hooked = false;
};

InputState& S() {
    static InputState state;
    return state;
}

void EnsureHook() {
    if (S().hooked) return;
    S().hooked = true;
    Engine::SetHook(Engine::Phase::Input, "input", [] { VirtualInput::Sample(); });
}

float ClampAxis(float v) { return std::clamp(v, -1.0f, 1.0f); }

}  // namespace

ENGINE_RESET_HOOK(VirtualInput, [] { VirtualInput::Reset(); });

void VirtualInput::SetButton(const std::string& name, bool held) {
    EnsureHook();
    S().desired[name] = held;
}

void VirtualInput::Tap(const std::string& name) {
    EnsureHook();
    S().taps.insert(name);
}

void VirtualInput::SetJoystick(float horizontal, float vertical) {
    EnsureHook();
    S().desiredAxes = {ClampAxis(horizontal), ClampAxis(vertical)};
}

void VirtualInput::TapBack() {
    EnsureHook();
    S().backTapped = true;
}

void VirtualInput::TapPointer(Vector2 screenPosition) {
    EnsureHook();
    S().pointerTapped = true;
    S().pointerPosition = screenPosition;
}

void VirtualInput::SetFeeder(std::function<void()> feeder) {
    EnsureHook();
    S().feeder = std::move(feeder);
}

void VirtualInput::Sample() {
    auto& s = S();
    if (s.feeder) s.feeder();
    for (auto& [name, state] : s.sampled) {
        state.down = false;
        state.up = false;
    }
    for (const auto& [name, held] : s.desired) {
        ButtonState& state = s.sampled[name];
        state.down = held && !state.held;
        state.up = !held && state.held;
        state.held = held;
    }
    for (const auto& name : s.taps) {
        ButtonState& state = s.sampled[name];
        if (!state.held) state.down = true;
        state.held = true;
        s.desired[name] = false;  // released at the next sample
    }
    s.taps.clear();
    s.axes = s.desiredAxes;
    s.backDown = s.backTapped;
    s.backTapped = false;
    s.pointerDown = s.pointerTapped;
    s.pointerTapped = false;
}

bool VirtualInput::GetButton(const std::string& name) {
    auto it = S().sampled.find(name);
    return it != S().sampled.end() && it->second.held;
}

bool VirtualInput::GetButtonDown(const std::string& name) {
    auto it = S().sampled.find(name);
    return it != S().sampled.end() && it->second.down;
}

bool VirtualInput::GetButtonUp(const std::string& name) {
    auto it = S().sampled.find(name);
    return it != S().sampled.end() && it->second.up;
}

float VirtualInput::Horizontal() { return S().axes.x; }
float VirtualInput::Vertical() { return S().axes.y; }
bool VirtualInput::BackDown() { return S().backDown; }
bool VirtualInput::PointerDown() { return S().pointerDown; }
Vector2 VirtualInput::PointerPosition() { return S().pointerPosition; }

void VirtualInput::Reset() {
    const bool hooked = S().hooked;
    S() = InputState{};
    S().hooked = hooked;  // the engine keeps its hooks across a reset
}

}  // namespace engine
