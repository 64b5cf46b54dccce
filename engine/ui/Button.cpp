/*
 * Runs onClick only when the button is usable and the UiDriver note, alive throughout the call,
 * admits the click.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"

namespace engine {

bool Button::Click() {
    if (!IsUsable()) return false;
    const UiDriver::ActionNote note(UiDriver::Action::Kind::Click, *gameObject);
    if (!note.admitted) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
