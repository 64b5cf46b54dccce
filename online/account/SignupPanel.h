#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine

// The sign-up panel. A sign-up that passes the checks ends any earlier log-in before its
// request goes out; a successful one logs the device in and uploads every record.
class SignupPanel : public PanelBase {
public:
    // The country pre-selected the first time the panel opens, unless the player's record
    // holds one chosen before.
    static constexpr int kDefaultCountry = 186;

    engine::InputField* usernameInput = nullptr;
    engine::InputField* emailInput = nullptr;
    engine::InputField* passwordInput = nullptr;
    engine::InputField* confirmPassInput = nullptr;
    engine::Dropdown* dropDownList = nullptr;  // its item index is the country index

    void FirstOpenPanel() override;
    void RegisterBtn() { CheckCondition(); }
    void CheckCondition();
    void ChangeDropDown(int index);
    void ClickClose();

private:
    bool isOpenedBefore_ = false;
};
