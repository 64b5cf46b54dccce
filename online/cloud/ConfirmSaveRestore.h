#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "online/account/OpacityPopup.h"

namespace engine {
class Localize;
}

class LoginSuccess;

// The confirmation of the choice after a log-in: upload this device's records to the account,
// or restore the account's copy onto the device. Either choice logs the device in.
class ConfirmSaveRestore : public OpacityPopup {
public:
    LoginSuccess* loginSuccess = nullptr;
    engine::Localize* lcInfor = nullptr;
    bool isRestore = false;

    // The term is chosen by the kind of the choice, whatever the caller passes.
    void ShowPanel(const std::string& term, bool restore);
    void ClickYes();
    void ClickNo() { SetShown(false); }
    void LoadedDataGame();
    engine::Routine WaitSaveDataToPrebs();

private:
    void Upload();
};
