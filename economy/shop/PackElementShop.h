#pragma once

#include "core/records/IapElement.h"
#include "core/records/IapEnum.h"
#include "engine/core/Component.h"

namespace engine {
class Localize;
class Text;
}  // namespace engine

// One product tile of the shop: its name and its price with the struck-through old price,
// the store's localised prices once known. A bought non-consumable's tile hides.
class PackElementShop : public engine::Component {
public:
    IapEnum idPack = IapEnum::ConvenientPacks;
    IapElement iapData;
    engine::Localize* txtNamePack = nullptr;
    engine::Text* txtPrice = nullptr;

    void Start() override;
    void OnDestroy() override;

    void ShowInfor();
    void ShowLocalPrice();
    void CheckPackBought(IapEnum bought);

    // The price text of a tile: the old price struck through, then the price.
    static std::string PriceText(const std::string& oldPrice, const std::string& price);

private:
    void Hide();

    int pricesListener_ = 0;
    int boughtListener_ = 0;
};
