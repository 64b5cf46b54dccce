#pragma once

#include "flow/home/PanelBase.h"

// Stands in for the story map until the story work replaces it: a page the mode panels open.
class StoryController : public PanelBase {};
