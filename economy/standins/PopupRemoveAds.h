#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the remove-ads offer until the economy work replaces it: a popup the home screen opens.
class PopupRemoveAds : public PanelBase {};
