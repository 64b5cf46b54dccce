#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    // A player's action on a control, for a recording of the session and its replay.
    struct Action {
        enum class Kind { Click, Toggle, Type, Select };
        Kind kind = Kind::Click;
        GameObject* object = nullptr;
        std::string text;  // typed
        int index = 0;     // selected
    };
    // Told of every action a player takes, by a tap (Button::Click, Toggle::Click) or
    // through this driver, before it takes effect; not of those the action sets off in
    // turn. An observer that answers false refuses the action (a replay admits only its own).
    static void SetActionObserver(std::function<bool(const Action&)> observer);
    // Tells the observer of the action while it lives; `admitted` says whether it goes ahead.
    class ActionNote {
    public:
        ActionNote(Action::Kind kind, GameObject& object, std::string text = {}, int index = 0);
        ~ActionNote();
        ActionNote(const ActionNote&) = delete;
        ActionNote& operator=(const ActionNote&) = delete;
        bool admitted = true;
    };

    // Where an object is, exactly: its path of names from its root, and its place, the
    // root's rank among the live roots of that name followed by each child's index.
    static std::string PathOf(const GameObject& object);
    static std::vector<int> PlaceOf(const GameObject& object);
    // The live object at that place whose names are the path's; null when there is none.
    static GameObject* FindAt(std::string_view path, std::span<const int> place);
};

}  // namespace engine
