/*
 * Both functions ask the credential store at each call; nothing is cached here.
 */
#include "core/hub/LoginToken.h"

#include "engine/storage/CredentialStore.h"

bool LoginToken::IsLoggedIn() { return engine::CredentialStore::Exists(kKey); }

std::string LoginToken::Read() { return engine::CredentialStore::Read(kKey).value_or(""); }
