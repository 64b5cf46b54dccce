/*
 * Sets the notice's kind and term before showing the popup, and reads the term back on request.
 */
#include "online/account/NotificationLogin.h"

#include "engine/ui/Localize.h"

void NotificationLogin::ShowNotification(TypeInfomation kind, const std::string& term) {
    typeInfomation = kind;
    if (lcInformation) lcInformation->SetTerm(term);
    SetShown(true);
}

const std::string& NotificationLogin::Term() const {
    // Returned by reference, so it has to outlive the call.
    static const std::string none;
    return lcInformation ? lcInformation->Term() : none;
}
