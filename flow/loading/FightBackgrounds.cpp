/*
 * Gives each of the kCount arena keys a template and skips keys that have one, so richer arenas
 * survive and repeated calls add nothing.
 */
#include "flow/loading/FightBackgrounds.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

std::string FightBackgrounds::Key(int index) { return "Bg/" + std::to_string(index); }

void FightBackgrounds::RegisterAll() {
    for (int index = 0; index < kCount; ++index) {
        const std::string key = Key(index);
        if (engine::Assets::HasTemplate(key)) continue;
        engine::Assets::RegisterTemplate(key, [](engine::GameObject& root) { root.tag = "Background"; });
    }
}
