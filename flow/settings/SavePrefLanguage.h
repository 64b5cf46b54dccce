#pragma once

#include <string>

#include "engine/core/Component.h"

// The language buttons of the settings: each stores its choice under "YourLanguage"
// (0 Vietnamese, 1 English) and commits it. Applying the choice to the texts is the
// language toggles' wiring (see the settings panel's builder).
class SavePrefLanguage : public engine::Component {
public:
    inline static const std::string kKey = "YourLanguage";
    static constexpr int kVietnamese = 0;
    static constexpr int kEnglish = 1;

    void SetPref_Vi();
    void SetPref_En();

private:
    static void Store(int language);
};
