#include "flow/home/MainMenuCanvas.h"

// Placeholder bodies, replaced by the home-screen work.
void MainMenuCanvas::PushStack(engine::CanvasGroup*, int, const std::string&, bool) {}
void MainMenuCanvas::BackClick() {}
void MainMenuCanvas::OpenSpinPanel() {}
void MainMenuCanvas::ClickDailyReward() {}
void MainMenuCanvas::ClickChangeHero() {}
