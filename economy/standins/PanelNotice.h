#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the notice popups until the economy work replaces them: the custom hero button shows
// one while the story has not reached the custom hero.
class PanelNotice : public PanelBase {};
