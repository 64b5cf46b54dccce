#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// Stands in for the top bar's gold and gem counters until the economy work replaces it:
// a change is logged, credited to the player record at once, saved and shown.
class CoinGemController : public engine::Component {
public:
    static engine::Ref<CoinGemController> THIS;

    engine::Text* txtGold = nullptr;
    engine::Text* txtGem = nullptr;

    void Awake() override;
    void Start() override;

    // A negative amount spends.
    void Change_Gold(float amount);
    void Change_Gem(float amount);

private:
    void ShowBalances();
};
