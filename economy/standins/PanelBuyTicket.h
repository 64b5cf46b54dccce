#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the boss-hunt ticket purchase until the economy work replaces it: a panel the home screen holds.
class PanelBuyTicket : public PanelBase {};
