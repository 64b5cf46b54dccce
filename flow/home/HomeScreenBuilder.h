#pragma once

namespace engine {
class Transform;
}

class MainMenuCanvas;

// Builds the home screen under the canvas: the home screen with its buttons, the top bar
// ("TitleBar", "BackButton", "Profile", the gold and gem counters), the touch effect, and
// every panel and popup the home screen and the two mode panels open, each an object
// named after it (e.g. "SelectModeUI", "LuckySpinPanel", "TouramentUIPanel") starting
// hidden. Buttons are named after what they do ("HomeScreen/ButtonPlay",
// "SelectModeUI/Versus"). The fighter selection, versus and collection screens are not
// built here: their fields stay null until they are wired in. A registered ads controller
// gets the no-internet popup.
MainMenuCanvas* BuildHomeScreen(engine::Transform* canvas);
