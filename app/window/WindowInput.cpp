/*
 * Collects SDL input between frames and forwards it to the virtual input as differences. Handle
 * latches presses and keeps the list of open controllers; Feed polls what is held now, compares it
 * with what it last sent, and empties the latches. Both go through the Bindings table, whose index
 * also selects the slot in the held and pressed arrays. SDL's polled state moves only when events
 * are pumped, so pumping and Handle come before Feed in a frame.
 */
#include "app/window/WindowInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/VirtualInput.h"

namespace {

constexpr float kStickDeadZone = 0.2f;

float StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL axes run from -32768 to 32767, so full negative lands just below -1 and needs the clamp.
    const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    // A raw 6000 is about 0.18 and becomes 0; 8000 is about 0.24 and passes unscaled, so output
    // jumps at the threshold.
    return std::fabs(value) < kStickDeadZone ? 0 : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

const std::array<WindowInput::Binding, 8>& WindowInput::Bindings() {
    static const std::array<Binding, 8> bindings{{
        {"Att", "combo", SDL_SCANCODE_J, SDL_CONTROLLER_BUTTON_A},
        {"Shoot", "shot", SDL_SCANCODE_K, SDL_CONTROLLER_BUTTON_X},
        {"Dash", "dash", SDL_SCANCODE_L, SDL_CONTROLLER_BUTTON_B},
        {"Defense", "guard (hold)", SDL_SCANCODE_I, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"PowerUp", "power-up (hold)", SDL_SCANCODE_U, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"TranformMode", "transform", SDL_SCANCODE_O, SDL_CONTROLLER_BUTTON_Y},
        {"Ultimate", "ultimate", SDL_SCANCODE_P, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"AnotherSkill", "other skill", SDL_SCANCODE_M, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    }};
    return bindings;
}

void WindowInput::Handle(const SDL_Event& event) {
    const auto& bindings = Bindings();
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        for (size_t i = 0; i < bindings.size(); ++i) {
            if (event.key.keysym.scancode == bindings[i].key) pressed_[i] = true;
        }
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        for (size_t i = 0; i < bindings.size(); ++i) {
            if (event.cbutton.button == bindings[i].pad) pressed_[i] = true;
        }
    } else if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index; for a removed one it is an instance id,
        // hence the different lookup below.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_.push_back(pad);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        std::erase_if(pads_, [&event](SDL_GameController* pad) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != event.cdevice.which) return false;
            // Closed here because erasing the pointer from pads_ does not release the controller.
            SDL_GameControllerClose(pad);
            return true;
        });
    }
}

engine::Vector2 WindowInput::Axes() const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float x = 0, y = 0;
    if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]) x -= 1;
    if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) x += 1;
    if (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W]) y += 1;
    if (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S]) y -= 1;
    for (SDL_GameController* pad : pads_) {
        x += StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        // SDL's stick Y grows downwards while y here grows upwards, hence the subtraction.
        y -= StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        // Only left and right of the D-pad move; up and down are bound to fight buttons.
        x += SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
             SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    }
    // Sources add up, so a key plus a stick at 0.6 makes 1.6 and is cut to 1.
    return {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
}

void WindowInput::Feed() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto& bindings = Bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
        bool held = keys[bindings[i].key] != 0;
        for (SDL_GameController* pad : pads_) held = held || SDL_GameControllerGetButton(pad, bindings[i].pad);
        if (held != fedHeld_[i]) {
            engine::VirtualInput::SetButton(bindings[i].button, held);
            fedHeld_[i] = held;
        } else if (!held && pressed_[i]) {
            // Pressed and let go between two frames: still one press.
            engine::VirtualInput::Tap(bindings[i].button);
        }
        // Cleared even after SetButton; otherwise a press already sent as held would come out
        // again as a Tap after its release.
        pressed_[i] = false;
    }
    if (const engine::Vector2 axes = Axes(); !(axes == fedAxes_)) {
        engine::VirtualInput::SetJoystick(axes.x, axes.y);
        fedAxes_ = axes;
    }
}

void WindowInput::Close() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
}
