#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
class Transform;
}  // namespace engine

// The small steps the scene builders make objects with.
namespace uibuild {

engine::GameObject* Child(engine::Transform* parent, const std::string& name, bool active = true);
// A Button whose click calls onClick.
engine::Button* NewButton(engine::Transform* parent, const std::string& name, std::function<void()> onClick);
engine::Text* NewText(engine::Transform* parent, const std::string& name, const std::string& text = {});
engine::Image* NewImage(engine::Transform* parent, const std::string& name, const std::string& sprite = {});
// A Text localised by its term; with no term, by the one set later.
engine::Localize* NewTerm(engine::Transform* parent, const std::string& name, const std::string& term = {});
// A fighter's stat line ("Hp", "Atk", ...): the term "Fighter" + name, whose "value" the
// returned parameters fill.
engine::LocalizationParamsManager* NewStatLine(engine::Transform* parent, const std::string& name);
// A banner's skeleton, which plays "Start" once, then "Loop"; source names it in the log
// (the object's name when empty).
engine::SkeletonGraphic* NewBanner(engine::Transform* parent, const std::string& name, const std::string& source = {});
// Plays a banner from its start: "Start" once, then "Loop". Nothing without a banner.
void PlayBanner(engine::SkeletonGraphic* banner);
// An object with an opacity group, hidden until what it holds is shown.
engine::CanvasGroup* HiddenGroup(engine::Transform* parent, const std::string& name);

// Places on the screen, for the screens whose default place (engine::UiLayoutPass) is not
// enough. The screen's top strip holds the top bar; a screen under it takes the rest.
inline constexpr float kTopBarHeight = 64;
// Gives the object its place on its parent.
engine::UiRect* Place(engine::GameObject* object, const engine::UiPlacement& placement);
// A screen below the top bar.
engine::UiRect* PlaceBelowTopBar(engine::GameObject* screen);
// The top bar, the screen's top strip.
void PlaceTopBar(engine::GameObject* bar);
// A popup box of size in the middle of the screen, its parts one under another.
void PlacePopup(engine::GameObject* popup, engine::Vector2 size);
// Places the objects, which share a parent, one under another in equal parts of the
// share of the parent between two corners, spacing apart.
void Stack(std::initializer_list<engine::GameObject*> objects, engine::Vector2 from, engine::Vector2 to,
           float spacing = 8);

// A hidden panel with its opacity group and title: the panel stack shows it when it opens.
template <class Panel>
Panel* NewPanel(engine::Transform* parent, const std::string& name, const std::string& title = {}) {
    engine::CanvasGroup* group = HiddenGroup(parent, name);
    auto* panel = group->gameObject->template AddComponent<Panel>();
    panel->cgThis = group;
    panel->strTitle = title;
    return panel;
}

}  // namespace uibuild
