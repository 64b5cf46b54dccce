/*
 * Wraps one panel's opacity group so that the home stack can show or hide it as an entry. The
 * group is held by a Ref and looked up at each use, so showing or hiding a panel that is gone is
 * skipped.
 */
#include "flow/home/ClassStack.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localize.h"

ClassStack::ClassStack(engine::CanvasGroup* group, int entryType, std::string entryTitle)
    : cg(group), type(entryType), title(std::move(entryTitle)) {}

std::string ClassStack::ObjectName() const {
    engine::CanvasGroup* group = cg.get();
    return group ? group->gameObject->name : std::string();
}

void ClassStack::Hide() {
    if (engine::CanvasGroup* group = cg.get()) group->SetShown(false);
}

void ClassStack::ShowPanel() {
    if (engine::CanvasGroup* group = cg.get()) group->SetShown(true);
}

void ClassStack::Show(engine::Localize* txtTile) {
    ShowPanel();
    if (txtTile) txtTile->SetTerm(title.empty() ? "NULL" : title);
}
