#pragma once

#include <optional>

#include "core/records/ElementDataCharacter.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One cell of a fighter grid. The mechanics are shared: a filled cell shows its fighter's
// avatar and listens to its screen's selection broadcast (attached once, detached when the
// cell goes); each screen decides the badges, the markers and what a tap does.
class FighterCellView : public engine::Component {
public:
    engine::GameObject* containObject = nullptr;
    engine::Image* imgAva = nullptr;
    engine::Image* imgTypeCollection = nullptr;
    engine::GameObject* objLock = nullptr;
    engine::Button* button = nullptr;  // the cell's own tap
    int indexData = 0;

    // No id: a place past the end of the cell list, shown empty.
    void SetData(std::optional<int> id);
    // The fighter's collection record, looked up each time: sorting the collection moves
    // records, so a kept pointer would soon name another fighter.
    ElementDataCharacter* _dataCell() const;

    virtual void OnSelectChar() = 0;
    virtual void CheckSelectedState(int id) = 0;
    virtual void InitCheckStateSelect() = 0;

    void OnDestroy() override;

protected:
    explicit FighterCellView(engine::UiEvent<int>& selection) : selection_(selection) {}

    // The badges of a filled cell: the lock and the unlock-type badge of a fighter not owned.
    virtual void ShowBadges(const ElementDataCharacter& record);
    void ShowTypeBadge(UnlockType unlockType);

private:
    void Attach();

    engine::UiEvent<int>& selection_;
    int listenerId_ = 0;
};
