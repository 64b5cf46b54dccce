/*
 * Ends the application through the engine's OS layer, asking nothing further.
 */
#include "flow/home/PanelQuitGame.h"

#include "engine/os/OS.h"

void PanelQuitGame::QuitGame() { engine::OS::Quit(); }
