/*
 * Makes interface objects in code: a helper creates a child object, adds a component to it, sets
 * its first values and returns the component so the caller can go on wiring it. Child is the base
 * of that chain; NewTerm builds on NewText, and NewStatLine on NewTerm. The placing half goes
 * through Place, which writes a UiPlacement onto an object that already exists, so objects are
 * made first and placed afterwards.
 */
#include "flow/UiBuilder.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"

namespace uibuild {

engine::GameObject* Child(engine::Transform* parent, const std::string& name, bool active) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    if (!active) object->SetActive(false);
    return object;
}

engine::Button* NewButton(engine::Transform* parent, const std::string& name, std::function<void()> onClick) {
    auto* button = Child(parent, name)->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Text* NewText(engine::Transform* parent, const std::string& name, const std::string& text) {
    auto* label = Child(parent, name)->AddComponent<engine::Text>();
    label->text = text;
    return label;
}

engine::Image* NewImage(engine::Transform* parent, const std::string& name, const std::string& sprite) {
    auto* image = Child(parent, name)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

engine::Localize* NewTerm(engine::Transform* parent, const std::string& name, const std::string& term) {
    auto* localize = NewText(parent, name)->gameObject->AddComponent<engine::Localize>();
    if (!term.empty()) localize->SetTerm(term);
    return localize;
}

engine::LocalizationParamsManager* NewStatLine(engine::Transform* parent, const std::string& name) {
    // For "Hp" the object is named "Hp" and its term is "FighterHp".
    return NewTerm(parent, name, "Fighter" + name)->gameObject->AddComponent<engine::LocalizationParamsManager>();
}

engine::SkeletonGraphic* NewBanner(engine::Transform* parent, const std::string& name, const std::string& source) {
    static constexpr const char* kBannerData =
        R"({"animations":[{"name":"Start","duration":0.5},{"name":"Loop","duration":1}]})";
    auto* skeleton = Child(parent, name)->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(engine::SkeletonData::Parse(kBannerData, source.empty() ? name : source));
    return skeleton;
}

void PlayBanner(engine::SkeletonGraphic* banner) {
    if (!banner) return;
    // The first call starts "Start" on track 0 and the second queues "Loop" behind it, so the two
    // must stay in this order.
    banner->state().SetAnimation(0, "Start", false);
    banner->state().AddAnimation(0, "Loop", true, 0);
}

engine::CanvasGroup* HiddenGroup(engine::Transform* parent, const std::string& name) {
    auto* group = Child(parent, name)->AddComponent<engine::CanvasGroup>();
    group->SetShown(false);
    return group;
}

engine::UiRect* Place(engine::GameObject* object, const engine::UiPlacement& placement) {
    auto* rect = object->GetComponent<engine::UiRect>();
    // An object that already has a rect keeps it, so placing twice replaces the placement instead
    // of adding a second rect.
    if (!rect) rect = object->AddComponent<engine::UiRect>();
    rect->placement = placement;
    return rect;
}

engine::UiRect* PlaceBelowTopBar(engine::GameObject* screen) {
    engine::UiPlacement below;
    // Y grows downwards. Taking 64 off the height moves both edges in by 32, and the shift of 32
    // puts the bottom edge back, which leaves the top edge 64 down.
    below.offset = {0, kTopBarHeight / 2};
    below.size = {0, -kTopBarHeight};
    return Place(screen, below);
}

void PlaceTopBar(engine::GameObject* bar) { Place(bar, {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kTopBarHeight}}); }

void PlacePopup(engine::GameObject* popup, engine::Vector2 size) {
    Place(popup, engine::UiPlacement::At({0.5f, 0.5f}, size));
    auto* column = popup->AddComponent<engine::UiLayout>();
    column->spacing = 12;
    column->padding = 24;
}

void Stack(std::initializer_list<engine::GameObject*> objects, engine::Vector2 from, engine::Vector2 to,
           float spacing) {
    const float count = static_cast<float>(objects.size());
    float index = 0;
    for (engine::GameObject* object : objects) {
        // Three objects between y 0 and 0.9 get 0 to 0.3, 0.3 to 0.6 and 0.6 to 0.9. An empty list
        // never reaches the division.
        const float top = from.y + (to.y - from.y) * index / count;
        const float bottom = from.y + (to.y - from.y) * (index + 1) / count;
        engine::UiPlacement part = engine::UiPlacement::Span({from.x, top}, {to.x, bottom});
        // The negative size makes an object shorter than its share by the spacing, which opens the
        // gap between neighbours.
        part.size.y = -spacing;
        Place(object, part);
        ++index;
    }
}

}  // namespace uibuild
