#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the settings panel until the settings work replaces it: a popup the home screen opens.
class SettingController : public PanelBase {};
