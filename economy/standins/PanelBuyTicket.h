#pragma once

#include <string>
#include <vector>

#include "flow/home/PanelBase.h"

// Stands in for the boss-hunt ticket purchase until the economy work replaces it: a panel the
// home screen holds; it records the ads controller's call for a ticket won by a video
// without adding it.
class PanelBuyTicket : public PanelBase {
public:
    std::vector<std::string> calls;

    void ShowRecieveTicket(int count);
};
