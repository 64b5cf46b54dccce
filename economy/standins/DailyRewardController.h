#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the daily reward until the economy work replaces it: a panel the home screen opens.
class DailyRewardController : public PanelBase {};
