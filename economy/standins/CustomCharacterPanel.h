#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the custom hero editor until the economy work replaces it: a page the custom hero button opens.
class CustomCharacterPanel : public PanelBase {};
