#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the login panel until the account work replaces it: a popup the PVP button opens.
class PanelLogin : public PanelBase {};
