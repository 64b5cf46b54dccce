#pragma once

#include "engine/core/Component.h"

namespace engine {
class InputField;
}

// Developer tool, never placed in the game's scenes: tells whether the typed address passes
// the sign-up's address check (the account code's own, so the two never differ).
class CheckEmail : public engine::Component {
public:
    engine::InputField* inputEmail = nullptr;

    // Writes "Email verify:" followed by "True" or "False" for the text of inputEmail.
    void EmailVerify();
};
