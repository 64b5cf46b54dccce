/*
 * Shows one avatar and keeps its highlight in step with a selection shared by static notification.
 * SetData fills the cell and subscribes it. A press changes no highlight directly: it raises the
 * notification, and each subscribed cell compares the announced avatar with its own in
 * OnSelectChar.
 */
#include "online/leaderboard/PickAvatar/RowCellView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/SoundManager.h"
#include "online/identity/PlayerBadge.h"
#include "online/leaderboard/PickAvatar/ScrollController.h"

namespace UICanvas::PickAvatar {

void RowCellView::Awake() { cgThis = gameObject->GetComponent<engine::CanvasGroup>(); }

void RowCellView::OnDestroy() {
    if (listener_ != 0) ScrollController::onSelectedChangeDelegate.RemoveListener(listener_);
    listener_ = 0;
}

void RowCellView::SetData(std::optional<int> idAvatar, int selected) {
    if (!idAvatar) {
        // Alpha alone tells whether the group needs switching, so interactable and blocksRaycasts
        // must change with it or they would stay out of step.
        if (cgThis && cgThis->alpha != 0) {
            cgThis->alpha = 0;
            cgThis->interactable = false;
            cgThis->blocksRaycasts = false;
        }
    } else {
        if (cgThis && cgThis->alpha != 1) {
            cgThis->alpha = 1;
            cgThis->interactable = true;
            cgThis->blocksRaycasts = true;
        }
        // Set before OnSelectChar, which compares the selection with this value.
        indexData = *idAvatar;
        if (imgAva) imgAva->sprite = PlayerBadge::AvatarSprite(indexData);
        OnSelectChar(selected);
    }
    Subscribe();
}

void RowCellView::Subscribe() {
    // SetData runs again when a row is refilled; dropping the old listener first keeps one per
    // cell.
    if (listener_ != 0) ScrollController::onSelectedChangeDelegate.RemoveListener(listener_);
    engine::Ref<RowCellView> self(this);
    listener_ = ScrollController::onSelectedChangeDelegate.AddListener([self](int avatar) {
        if (RowCellView* cell = self.get()) cell->OnSelectChar(avatar);
    });
}

void RowCellView::SelectedAvatar() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    ScrollController::onSelectedChangeDelegate.Invoke(indexData);
}

void RowCellView::OnSelectChar(int avatar) {
    const bool chosen = indexData == avatar;
    if (objChoose && objChoose->activeSelf() != chosen) objChoose->SetActive(chosen);
}

}  // namespace UICanvas::PickAvatar
