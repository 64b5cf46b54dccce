#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the ad gift panel until the economy work replaces it: a popup the home screen opens.
class PanelGift : public PanelBase {};
