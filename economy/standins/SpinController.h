#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the lucky spin until the economy work replaces it: a page whose object is
// named "LuckySpinPanel"; the back button leaves it alone while isCanRotateSpin is set.
class SpinController : public PanelBase {
public:
    bool isCanRotateSpin = false;  // the wheel turns
};
