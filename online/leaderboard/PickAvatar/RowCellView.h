#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace UICanvas::PickAvatar {

// One avatar of the picker. Its button picks it; every live cell follows the picker's
// selection notification and lights its highlight when the pick is its own avatar.
class RowCellView : public engine::Component {
public:
    engine::Image* imgAva = nullptr;
    int indexData = 0;
    engine::GameObject* objChoose = nullptr;
    engine::CanvasGroup* cgThis = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // No avatar hides the cell; selected is the picker's current pick.
    void SetData(std::optional<int> idAvatar, int selected);
    void SelectedAvatar();
    void OnSelectChar(int avatar);

private:
    void Subscribe();

    int listener_ = 0;
};

}  // namespace UICanvas::PickAvatar
