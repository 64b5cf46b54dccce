/*
 * Resolves object paths against the world's object list and performs checked player actions on
 * what they reach. An action finds its object through Find, takes the control from it and asks
 * WhyNotUsable before touching it, so a failure is logged with the first reason met. ActionNote
 * objects share one depth counter and one observer, so an action nested in another is not
 * reported. PathOf and PlaceOf together identify an object, and FindAt reverses them; the two
 * sides must count roots and children alike.
 */
#include "engine/ui/UiDriver.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Empty names are dropped, so "/Canvas//Home/" gives Canvas and Home. The views point into the
// characters of path and are valid only as long as those are.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (!name.empty()) names.push_back(name);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return names;
}

bool Usable(const GameObject& object) { return object.IsAlive() && !object.IsDestroyPending(); }

constexpr std::string_view kParent = "..";

// An object a path reaches, and whether every object the path named on the way is active.
struct Match {
    GameObject* object = nullptr;
    bool active = false;
};

// The object reached from `from` along names[at..], preferring a match through active
// objects where names repeat; ".." steps up to the parent.
Match Descend(GameObject& from, const std::vector<std::string_view>& names, size_t at) {
    const bool active = from.activeInHierarchy();
    if (at == names.size()) return {&from, active};
    if (names[at] == kParent) {
        Transform* parent = from.transform->parent();
        if (!parent || !Usable(*parent->gameObject)) return {};
        Match match = Descend(*parent->gameObject, names, at + 1);
        // The object stepped up from counts too: for "Arrow/..", an inactive Arrow under an active
        // parent is no active match, so the search goes on to another Arrow.
        match.active = match.active && active;
        return match;
    }
    Match fallback;
    for (Transform* child : from.transform->children()) {
        GameObject& go = *child->gameObject;
        if (!Usable(go) || go.name != names[at]) continue;
        const Match found = Descend(go, names, at + 1);
        if (!found.object) continue;
        if (found.active) return found;
        // Only the first inactive match is kept; the loop goes on because a later sibling of the
        // same name may lead to an active one.
        if (!fallback.object) fallback = found;
    }
    return fallback;
}

void Refuse(std::string_view action, std::string_view path, const std::string& reason) {
    Log::Error("UiDriver: " + std::string(action) + " \"" + std::string(path) + "\": " + reason);
}

// The first enclosing group, from the object up, that fails the test.
template <class Test>
const GameObject* GroupFailing(const GameObject& object, Test test) {
    // Starts at the object itself and climbs to the root, passing over disabled groups. The
    // group's object is returned rather than the group because the caller logs its name.
    for (const GameObject* go = &object; go;
         go = go->transform->parent() ? go->transform->parent()->gameObject : nullptr) {
        for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !test(*group)) return go;
        }
    }
    return nullptr;
}

// Why a player could not touch the control now; empty when they could.
std::string WhyNotUsable(const Selectable& control) {
    const GameObject& object = *control.gameObject;
    if (!object.activeInHierarchy()) return "inactive";
    if (!control.enabled()) return "disabled";
    if (!control.interactable) return "not interactable";
    if (const GameObject* group = GroupFailing(object, [](const CanvasGroup& g) { return g.interactable; }))
        return "not interactable: CanvasGroup on \"" + group->name + "\"";
    if (const GameObject* group = GroupFailing(object, [](const CanvasGroup& g) { return g.blocksRaycasts; }))
        return "not reached by touches: CanvasGroup on \"" + group->name + "\" blocks no raycasts";
    return {};
}

// The control of type T at path, ready for a touch; null after logging why not.
template <class T>
T* Control(std::string_view action, std::string_view path, const char* typeName) {
    GameObject* object = UiDriver::Find(path);
    if (!object) {
        Refuse(action, path, "not found");
        return nullptr;
    }
    T* control = object->GetComponent<T>();
    if (!control) {
        Refuse(action, path, std::string("no ") + typeName + " on it");
        return nullptr;
    }
    if (const std::string why = WhyNotUsable(*control); !why.empty()) {
        Refuse(action, path, why);
        return nullptr;
    }
    return control;
}

const Text* FirstText(const GameObject& object, bool visibleOnly) {
    // The walk is depth first: an object's own labels come before its children's, and visibleOnly
    // cuts off a whole inactive branch at its top.
    if (visibleOnly && !object.activeInHierarchy()) return nullptr;
    for (const Text* text : object.GetComponents<Text>()) {
        if (!visibleOnly || text->enabled()) return text;
    }
    for (const Transform* child : object.transform->children()) {
        if (const Text* found = FirstText(*child->gameObject, visibleOnly)) return found;
    }
    return nullptr;
}

struct ActionWatch {
    std::function<bool(const UiDriver::Action&)> observer;
    int depth = 0;  // actions under way: only the outermost is told
};

ActionWatch& Watch() {
    static ActionWatch watch;
    return watch;
}

GameObject* ParentOf(const GameObject& object) {
    const Transform* parent = object.transform->parent();
    return parent ? parent->gameObject : nullptr;
}

}  // namespace

void UiDriver::SetActionObserver(std::function<bool(const Action&)> observer) {
    Watch().observer = std::move(observer);
}

UiDriver::ActionNote::ActionNote(Action::Kind kind, GameObject& object, std::string text, int index) {
    ActionWatch& watch = Watch();
    // The depth rises whether or not an observer is set, since the destructor lowers it
    // unconditionally. A nested note, or one with no observer, keeps admitted at its default of
    // true. While the observer runs the depth is already 1, so an action it starts itself is not
    // reported.
    if (watch.depth++ == 0 && watch.observer) admitted = watch.observer({kind, &object, std::move(text), index});
}

UiDriver::ActionNote::~ActionNote() { --Watch().depth; }

std::string UiDriver::PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* go = ParentOf(object); go; go = ParentOf(*go)) path = go->name + "/" + path;
    return path;
}

std::vector<int> UiDriver::PlaceOf(const GameObject& object) {
    // Built upwards from the object, with each index put in front, so the root's rank ends up
    // first. The third child of the second live root named Canvas gets {1, 2}.
    std::vector<int> place;
    const GameObject* go = &object;
    for (const GameObject* parent = ParentOf(*go); parent; go = parent, parent = ParentOf(*go)) {
        // Unusable children count as well, because FindAt indexes the same unfiltered list.
        const auto& children = parent->transform->children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i]->gameObject == go) place.insert(place.begin(), static_cast<int>(i));
        }
    }
    // By now go is the root. Only earlier roots of the same name raise the rank, under the same
    // test that FindAt applies.
    int rank = 0;
    for (const auto& root : World::Objects()) {
        if (root.get() == go) break;
        if (Usable(*root) && !root->transform->parent() && root->name == go->name) ++rank;
    }
    place.insert(place.begin(), rank);
    return place;
}

GameObject* UiDriver::FindAt(std::string_view path, std::span<const int> place) {
    const std::vector<std::string_view> names = Split(path);
    if (names.empty() || names.size() != place.size()) return nullptr;
    GameObject* found = nullptr;
    int rank = 0;
    for (const auto& root : World::Objects()) {
        if (!Usable(*root) || root->transform->parent() || root->name != names[0]) continue;
        // The rank counts matching roots only: a place[0] of 1 passes over the first and takes the
        // second, and a negative one matches none.
        if (rank++ == place[0]) {
            found = root.get();
            break;
        }
    }
    for (size_t at = 1; found && at < names.size(); ++at) {
        const auto& children = found->transform->children();
        const int index = place[at];
        found = index >= 0 && static_cast<size_t>(index) < children.size() ? children[index]->gameObject : nullptr;
        // Children may have moved since the place was taken, so the index alone is not enough and
        // the name must agree too.
        if (found && (!Usable(*found) || found->name != names[at])) found = nullptr;
    }
    return found;
}

GameObject* UiDriver::Find(std::string_view path) {
    const std::vector<std::string_view> names = Split(path);
    if (names.empty() || names[0] == kParent) return nullptr;
    GameObject* fallback = nullptr;
    // Roots go first, but an inactive root match is only held back: an active match found among
    // nested objects in the second pass still wins.
    for (const bool roots : {true, false}) {
        for (const auto& object : World::Objects()) {
            GameObject& go = *object;
            if (!Usable(go) || go.name != names[0] || (go.transform->parent() == nullptr) != roots) continue;
            const Match found = Descend(go, names, 1);
            if (!found.object) continue;
            if (found.active) return found.object;
            if (!fallback) fallback = found.object;
        }
    }
    return fallback;
}

bool UiDriver::Click(std::string_view path) {
    Button* button = Control<Button>("Click", path, "Button");
    return button && button->Click();
}

bool UiDriver::Type(std::string_view path, const std::string& text) {
    InputField* field = Control<InputField>("Type into", path, "InputField");
    if (!field) return false;
    // The note lives until the return, so actions that the typing sets off count as nested and are
    // not reported.
    const ActionNote note(Action::Kind::Type, *field->gameObject, text);
    return note.admitted && field->Type(text);
}

bool UiDriver::SetToggle(std::string_view path, bool on) {
    Toggle* toggle = Control<Toggle>("SetToggle", path, "Toggle");
    if (!toggle) return false;
    // Being in the wanted state already is a success without a tap, so the observer hears nothing;
    // the control still had to be usable to get here.
    if (toggle->isOn() == on) return true;
    if (toggle->GroupKeepsOn()) {
        Refuse("SetToggle", path, "its ToggleGroup keeps one toggle on");
        return false;
    }
    return toggle->Click();
}

bool UiDriver::SelectDropdown(std::string_view path, int index) {
    Dropdown* dropdown = Control<Dropdown>("SelectDropdown", path, "Dropdown");
    if (!dropdown) return false;
    // Refused before the note is made, so the observer is not told of a bad index. With 3 options,
    // 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(dropdown->options.size())) {
        Refuse("SelectDropdown", path,
               "no option " + std::to_string(index) + " of " + std::to_string(dropdown->options.size()));
        return false;
    }
    const ActionNote note(Action::Kind::Select, *dropdown->gameObject, {}, index);
    return note.admitted && dropdown->Select(index);
}

std::string UiDriver::ReadText(std::string_view path) {
    const GameObject* object = Find(path);
    if (!object) {
        Refuse("ReadText", path, "not found");
        return {};
    }
    // Two walks are needed because a single unfiltered one would stop at a hidden label lying
    // before a shown one.
    const Text* text = FirstText(*object, true);
    if (!text) text = FirstText(*object, false);
    if (!text) {
        Refuse("ReadText", path, "no Text on it or below it");
        return {};
    }
    return text->VisibleText();
}

bool UiDriver::IsShown(std::string_view path) {
    // False also stands for a path that reaches nothing; only the logged error tells that from a
    // hidden object.
    const GameObject* object = Find(path);
    if (!object) {
        Refuse("IsShown", path, "not found");
        return false;
    }
    return object->activeInHierarchy() && CanvasGroup::EffectiveAlphaOf(*object) > 0;
}

}  // namespace engine
