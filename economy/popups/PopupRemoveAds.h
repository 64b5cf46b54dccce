#pragma once

#include "flow/home/PanelBase.h"

// The remove-ads offer, opened as a popup by the home screen's remove-ads button; what it
// shows and sells is its layout's (buying goes through the shop).
class PopupRemoveAds : public PanelBase {
public:
    // False, logged, while the device has no network.
    bool HasInternet() const;
};
