#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the no-internet popup until the ads work replaces it: the ads controller holds it
// and the PVP button opens it offline.
class PopupNoInternet : public PanelBase {};
