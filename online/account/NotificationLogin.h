#pragma once

#include <string>

#include "online/account/OpacityPopup.h"

namespace engine {
class Localize;
}

// The kind of an account notice.
enum class TypeInfomation { Notification = 0, SaveNewAccount = 1, RestoreNewAccount = 2, CreateSuccessNewAccount = 3 };

// The account notice popup: shows the server's answers and the checks' refusals as terms.
class NotificationLogin : public OpacityPopup {
public:
    TypeInfomation typeInfomation = TypeInfomation::Notification;
    engine::Localize* lcInformation = nullptr;

    void ShowNotification(TypeInfomation kind, const std::string& term);
    // The popup's button, for every kind.
    void Close() { SetShown(false); }

    const std::string& Term() const;
};
