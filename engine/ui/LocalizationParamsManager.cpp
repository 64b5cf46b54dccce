/*
 * Stores named text parameters and, on request, has the Localize on the same object redraw with
 * them.
 */
#include "engine/ui/LocalizationParamsManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Localize.h"

namespace engine {

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    parameters_[name] = value;
    // When several parameters change, pass false for all but the last to redraw once.
    if (!localize) return;
    if (Localize* term = GetComponent<Localize>()) term->OnLocalize();
}

std::string LocalizationParamsManager::GetParameterValue(const std::string& name) const {
    const auto it = parameters_.find(name);
    return it == parameters_.end() ? std::string() : it->second;
}

}  // namespace engine
