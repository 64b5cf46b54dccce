#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the shop until the economy work replaces it: a panel the home screen opens.
class ShopUIController : public PanelBase {};
