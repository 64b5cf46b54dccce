#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Drives the UI as a player would, by object path, for tests and the runner's scripts.
// A path is names separated by '/': "Canvas/Home/BtnPlay". Its first name is looked up
// among root objects first and then among all objects, so "Home/BtnPlay" finds the same
// button. A later name ".." is the parent of the object named before it, so "Arrow/.."
// is the object the marker "Arrow" sits under; a path cannot start with "..". Where names
// repeat, an active match wins over an inactive one.
// Each action returns false and logs an error naming the path and the reason when it
// cannot be done: not found, inactive, disabled, not interactable (the control or an
// enclosing CanvasGroup), or not reached by touches (an enclosing CanvasGroup that
// does not block raycasts, as a hidden panel).
class UiDriver {
public:
    // Null when nothing has that path (inactive objects included).
    static GameObject* Find(std::string_view path);

    static bool Click(std::string_view path);
    // Replaces an InputField's text as a player typing it, then ends the edit.
    static bool Type(std::string_view path, const std::string& text);
    // Taps the toggle when its state differs from on; true when it ends in that state.
    static bool SetToggle(std::string_view path, bool on);
    static bool SelectDropdown(std::string_view path, int index);

    // The visible text of the first Text on the object or below it: one on an active
    // object and enabled first, else any. Empty, with a logged error, when there is none.
    static std::string ReadText(std::string_view path);
    // Active and seen through its opacity groups (effective alpha above 0).
    static bool IsShown(std::string_view path);
};

}  // namespace engine
