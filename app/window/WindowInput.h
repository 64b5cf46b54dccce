#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

// The keyboard's and a game controller's part of the fight's controls: what is held or
// was pressed, turned into the virtual joystick and the named fight buttons. Only what
// changes is fed, so a session nobody touches runs as it would headless.
class WindowInput {
public:
    struct Binding {
        const char* button;  // the name the fight reads
        const char* what;    // for the help overlay
        SDL_Scancode key;
        SDL_GameControllerButton pad;
    };
    static const std::array<Binding, 8>& Bindings();

    // Notes a key or controller event.
    void Handle(const SDL_Event& event);
    // Feeds the virtual input what changed since the last frame.
    void Feed();
    // Lets go of the controllers.
    void Close();

private:
    engine::Vector2 Axes() const;

    std::array<bool, 8> fedHeld_{};
    std::array<bool, 8> pressed_{};  // pressed since the last frame, released or not
    engine::Vector2 fedAxes_;
    std::vector<SDL_GameController*> pads_;
};
