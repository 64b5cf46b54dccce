/*
 * Checks the network for the remove-ads offer and logs an error without one.
 */
#include "economy/popups/PopupRemoveAds.h"

#include "engine/core/Log.h"
#include "engine/net/Network.h"

bool PopupRemoveAds::HasInternet() const {
    if (engine::Network::IsReachable()) return true;
    engine::Log::Error("Error. Check internet connection!");
    return false;
}
