#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The small steps the scene builders make objects with.
namespace uibuild {

engine::GameObject* Child(engine::Transform* parent, const std::string& name, bool active = true);
// A Button whose click calls onClick.
engine::Button* NewButton(engine::Transform* parent, const std::string& name, std::function<void()> onClick);
engine::Text* NewText(engine::Transform* parent, const std::string& name, const std::string& text = {});

}  // namespace uibuild
