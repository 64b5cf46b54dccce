#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the PVP find-match screen and lobby until the PVP work replaces it: a page the
// PVP button opens.
class PanelLoadingFindMatch : public PanelBase {};
