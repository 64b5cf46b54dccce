/*
 * Counts a hint only when the unlock key exists, whatever its value.
 */
#include "modes/standins/home/TutorialHomeController.h"

#include "engine/storage/PlayerPrefs.h"

void TutorialHomeController::StartTutorial() {
    if (engine::PlayerPrefs::HasKey("CustomUnlock1")) ++hintsStarted;
}
