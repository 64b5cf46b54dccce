#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/records/IapElement.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Button;
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
}  // namespace engine

// The home screen's pack carousel: one fighter pack not yet bought at a time, with arrows
// to the next and the previous unbought packs, and its buy button.
class PackMainController : public PanelBase {
public:
    engine::Image* imgPack = nullptr;
    engine::Button* btnRight = nullptr;
    engine::Button* btnLeft = nullptr;
    engine::LocalizationParamsManager* paramSale = nullptr;  // "saleValue"
    engine::Localize* txtNamePack = nullptr;
    engine::Text* txtDeals = nullptr;     // the price
    engine::Text* txtDealsOld = nullptr;  // the old price
    engine::Text* txtDesPack = nullptr;
    std::optional<IapElement> iapCache;
    int jumpDataIndex = 0;

    // Shows the pack and opens the carousel as a popup hiding the previous panel.
    void SetData(const IapElement& pack);
    void CheckArrowPack();
    void ClickBuy();
    void Button_Right();
    void Button_Left();

private:
    void ShowPicture(const std::string& key);

    std::set<std::string> loadedPictures_;
};
