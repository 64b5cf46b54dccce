#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the rating popup until the economy work replaces it: a popup that opens and closes.
class PopupRate : public PanelBase {};
