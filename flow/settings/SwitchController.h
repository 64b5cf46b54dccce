#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace UICanvas::Setting {

// One on/off switch of the settings, kept as an int preference: 1 on, 0 off, on while
// missing. A press flips it, stores and commits it and applies it at once; opening the
// settings refreshes it from the store. The switch's animator shows the state through the
// triggers "Sound_On" and "Sound_Off".
class SwitchController : public engine::Component {
public:
    engine::Animator* m_Animator = nullptr;
    bool isEnableSound = true;

    void LoadSound();
    void ClickSound();

protected:
    virtual const std::string& Key() const = 0;
    virtual bool PlaysClick() const { return true; }
    // What the stored value changes besides the switch's own look.
    virtual void Apply(int value) = 0;

private:
    void Show();
};

// The effects' volume: every effect source of the sound manager plays at the stored value.
class SoundController : public SwitchController {
public:
    inline static const std::string kKey = "enableSound";

protected:
    const std::string& Key() const override { return kKey; }
    bool PlaysClick() const override { return false; }
    void Apply(int value) override;
};

// The music's volume.
class MusicController : public SwitchController {
public:
    inline static const std::string kKey = "enableMusic";

protected:
    const std::string& Key() const override { return kKey; }
    void Apply(int value) override;
};

// Only remembered and shown ("On" or "Off"): nothing else in the game reads it.
class VibrateController : public SwitchController {
public:
    inline static const std::string kKey = "enableVibrate";
    engine::Text* txtStatus = nullptr;

protected:
    const std::string& Key() const override { return kKey; }
    void Apply(int value) override;
};

}  // namespace UICanvas::Setting
