/*
 * Stores the pack before opening, so shownPack is already current when the panel opens.
 */
#include "economy/standins/PackMainController.h"

#include "flow/home/ClassStack.h"

void PackMainController::SetData(const IapElement& pack) {
    shownPack = pack;
    OpenPanel(ClassStack::kPopup, false);
}
