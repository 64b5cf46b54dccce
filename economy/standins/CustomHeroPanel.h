#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the custom hero unlock panel until the economy work replaces it: a panel the home screen holds.
class CustomHeroPanel : public PanelBase {};
