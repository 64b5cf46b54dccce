#pragma once

namespace engine {
class Transform;
}

class CoinGemController;

// Builds the top bar's counters under the bar: "CoinGem" with its numbers ("TxtGold",
// "TxtGem"), icons ("ImgCoin", "ImgGem"), the icons' flights ("CollectCoin", "CollectGem"),
// the buttons named after their handlers and the settings drawer ("PanelSetting/Content",
// closed).
CoinGemController* BuildCoinGemCounters(engine::Transform* bar);
