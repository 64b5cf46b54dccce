#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the boss-hunt panel until the boss-hunt work replaces it: a page the mode panel opens.
class BossUIController : public PanelBase {};
