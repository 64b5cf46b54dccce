/*
 * Runs the typed text through AccountRules' pattern and logs the verdict; without an input field
 * it logs an error and checks nothing.
 */
#include "devtools/CheckEmail.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "online/account/AccountRules.h"

void CheckEmail::EmailVerify() {
    if (!inputEmail) {
        engine::Log::Error("CheckEmail: no address input");
        return;
    }
    engine::Log::Info(std::string("Email verify:") +
                      (AccountRules::MatchEmailPattern(inputEmail->text()) ? "True" : "False"));
}
