/*
 * Names the account notices' terms as constants, so that callers share one spelling. LoginPanel,
 * for example, passes kIncorrectLogin to LoginManager::Notice, which hands the string unchanged to
 * the notice popup.
 */
#pragma once

// The terms of the account notices.
namespace AccountTerms {
// Letter case varies from one term to the next and belongs to the value. A misspelt term still
// compiles, and Notice does not check it, so copy each one exactly when changing or adding a line.
inline constexpr const char* kIncorrectLogin = "INCORRECTLOGIN";
inline constexpr const char* kUserPassEmpty = "USERPASSEMPTY";
inline constexpr const char* kEmailInvalid = "EMAILINVALID";
inline constexpr const char* kUserPassLong = "USERPASSLONG";
inline constexpr const char* kPasswordWeak = "PasswordWeak";
inline constexpr const char* kPasswordNotMatch = "PASSWORDNOTMATCH";
inline constexpr const char* kUserNameAlreadyUse = "USERNAMEALREADYUSE";
inline constexpr const char* kSignUpFailed = "SIGNUPFAILED";
inline constexpr const char* kEmailInvalidOrNotInData = "EmailInvalidOrNotInData";
inline constexpr const char* kSendPassSuccess = "SendPassSuccess";
inline constexpr const char* kSendPassFailed = "SendPassFailed";
inline constexpr const char* kNewPassNotMatch = "NewPassNotMatch";
inline constexpr const char* kCurrentPassIncorrect = "CurrentPassIncorrect";
inline constexpr const char* kChangePassSuccess = "ChangePassSuccess";
inline constexpr const char* kChangePassFailed = "ChangePassFailed";
inline constexpr const char* kSignUpSuccess = "SIGNUPSUCCESS";
inline constexpr const char* kLoadDataSuccess = "LOADDATASUCCESS";
inline constexpr const char* kSavedNoData = "SAVEDNODATA";
inline constexpr const char* kRestoreHaveData = "RestoreHaveData";
inline constexpr const char* kSaveHaveData = "SaveHaveData";
inline constexpr const char* kRestoreDataBroken = "RestoreDataBroken";
}  // namespace AccountTerms
