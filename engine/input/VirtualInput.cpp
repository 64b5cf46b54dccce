/*
 * Turns input fed at any time into one steady state per frame. Feeding calls store wishes in the
 * shared InputState; Sample, run by the engine's input phase, turns them into held, down and up,
 * and the Get calls read that result. An installed source takes the place of feeding and writes
 * the sampled values itself through the Put calls. An observer runs at the end of Sample in both
 * cases, so it sees the finished input.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NameTable.h"
#include "engine/core/ResetHooks.h"

namespace engine {
namespace {

// The first two fields are written by feeding and wait for the next Sample; the other three are
// what readers see until the sample after that.
struct ButtonState {
    bool desired = false;  // as fed, for the next sample
    bool tapped = false;   // fed a tap since the last sample
    bool held = false;     // as sampled
    bool down = false;
    bool up = false;
};

struct InputState {
    NameTable names;
    std::vector<ButtonState> buttons;  // by the index of the name
    Vector2 desiredAxes;
    Vector2 axes;
    bool backTapped = false;
    bool backDown = false;
    bool pointerTapped = false;
    bool pointerDown = false;
    Vector2 pointerPosition;
    std::function<void()> feeder;
    std::function<void()> observer;
    std::function<void()> source;
    bool hooked = false;
};

InputState& S() {
    static InputState state;
    return state;
}

// Feeding and the callback setters call this, so the first of them registers Sample with the
// engine. The flag keeps the hook from being set again on later calls.
void EnsureHook() {
    if (S().hooked) return;
    S().hooked = true;
    Engine::SetHook(Engine::Phase::Input, "input", [] { VirtualInput::Sample(); });
}

float ClampAxis(float v) { return std::clamp(v, -1.0f, 1.0f); }

// The fed button, registered on its first feeding; null for a name refused for its hash.
ButtonState* Fed(NameId name) {
    auto& s = S();
    if (const int known = s.names.Find(name); known >= 0) return &s.buttons[known];
    const NameTable::Result added = s.names.Add(name.text());
    if (added.added == NameTable::Added::HashTaken) {
        Log::Error("VirtualInput: button \"" + std::string(name.text()) + "\" has the hash of \"" +
                   s.names.Name(added.index) + "\"; it is ignored");
        return nullptr;
    }
    // Names and buttons grow together, so an index from the name table is also valid here. Growing
    // may move the buttons, so a pointer returned by Fed must be used at once and not kept.
    s.buttons.resize(s.names.size());
    return &s.buttons[added.index];
}

const ButtonState* Sampled(NameId name) {
    const int index = S().names.Find(name);
    return index >= 0 ? &S().buttons[index] : nullptr;
}

}  // namespace

ENGINE_RESET_HOOK(VirtualInput, [] { VirtualInput::Reset(); });

void VirtualInput::SetButton(NameId name, bool held) {
    EnsureHook();
    if (ButtonState* button = Fed(name)) button->desired = held;
}

void VirtualInput::Tap(NameId name) {
    EnsureHook();
    if (ButtonState* button = Fed(name)) button->tapped = true;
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
    if (s.source) {
        // Clears the fed wishes along with the sampled state, so nothing fed earlier leaks into
        // the replay or shows up after the source is removed.
        for (ButtonState& state : s.buttons) state = ButtonState{};
        s.axes = s.desiredAxes = {};
        s.backDown = s.backTapped = s.pointerDown = s.pointerTapped = false;
        s.source();
        if (s.observer) s.observer();
        return;
    }
    // The feeder runs before the loop, so what it sets counts in this same frame and a button it
    // registers cannot move the vector during the iteration.
    if (s.feeder) s.feeder();
    // Buttons are independent of each other, so each takes its whole sample in turn.
    for (ButtonState& state : s.buttons) {
        // Both edges compare the new wish with the previous sample's held, so they must be worked
        // out before held is overwritten.
        state.down = state.desired && !state.held;
        state.up = !state.desired && state.held;
        state.held = state.desired;
        // A tap on a released button gives down and held now. Since desired is cleared, the next
        // sample gives up and no longer held. A button already held gets no second down, but the
        // tap still releases it at the next sample.
        if (state.tapped) {
            if (!state.held) state.down = true;
            state.held = true;
            state.desired = false;  // released at the next sample
            state.tapped = false;
        }
    }
    s.axes = s.desiredAxes;
    s.backDown = s.backTapped;
    // Presses of the back key and the pointer are used up by one sample, so each reads as down for
    // a single frame.
    s.backTapped = false;
    s.pointerDown = s.pointerTapped;
    s.pointerTapped = false;
    if (s.observer) s.observer();
}

void VirtualInput::SetSampleObserver(std::function<void()> observer) {
    EnsureHook();
    S().observer = std::move(observer);
}

void VirtualInput::SetSampleSource(std::function<void()> source) {
    EnsureHook();
    S().source = std::move(source);
}

// Writes the sampled fields directly and skips the edge logic of Sample, so the caller must supply
// down and up as well as held. A new name is registered here too.
void VirtualInput::PutButton(NameId name, ButtonSample sample) {
    if (ButtonState* button = Fed(name)) {
        button->held = sample.held;
        button->down = sample.down;
        button->up = sample.up;
    }
}

void VirtualInput::PutAxes(Vector2 axes) { S().axes = {ClampAxis(axes.x), ClampAxis(axes.y)}; }
void VirtualInput::PutBack(bool down) { S().backDown = down; }

void VirtualInput::PutPointer(bool down, Vector2 screenPosition) {
    S().pointerDown = down;
    S().pointerPosition = screenPosition;
}

size_t VirtualInput::ButtonCount() { return S().buttons.size(); }
const std::string& VirtualInput::ButtonName(size_t index) { return S().names.Name(static_cast<int>(index)); }

// The index must be below ButtonCount; it is not checked here.
VirtualInput::ButtonSample VirtualInput::SampledButton(size_t index) {
    const ButtonState& button = S().buttons[index];
    return {button.held, button.down, button.up};
}

bool VirtualInput::GetButton(NameId name) {
    const ButtonState* button = Sampled(name);
    return button && button->held;
}

bool VirtualInput::GetButtonDown(NameId name) {
    const ButtonState* button = Sampled(name);
    return button && button->down;
}

bool VirtualInput::GetButtonUp(NameId name) {
    const ButtonState* button = Sampled(name);
    return button && button->up;
}

float VirtualInput::Horizontal() { return S().axes.x; }
float VirtualInput::Vertical() { return S().axes.y; }
bool VirtualInput::BackDown() { return S().backDown; }
bool VirtualInput::PointerDown() { return S().pointerDown; }
Vector2 VirtualInput::PointerPosition() { return S().pointerPosition; }

void VirtualInput::Reset() {
    // The names stay registered, so that a new session's first presses allocate nothing.
    auto& s = S();
    // Names and buttons are moved out together before the state is replaced, which keeps their
    // indexes matched. The feeder, observer and source are dropped with the old state.
    NameTable names = std::move(s.names);
    std::vector<ButtonState> buttons = std::move(s.buttons);
    const bool hooked = s.hooked;
    s = InputState{};
    s.hooked = hooked;  // the engine keeps its hooks across a reset
    std::fill(buttons.begin(), buttons.end(), ButtonState{});
    s.names = std::move(names);
    s.buttons = std::move(buttons);
}

}  // namespace engine
