#include "flow/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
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

}  // namespace uibuild
