#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Localize;
class Text;
class Transform;
}  // namespace engine

// The five-star rating prompt. It is no panel of the home stack: the ads controller holds
// it on its own object and it shows and hides its own opacity group, over either scene.
// Five stars lead to the store page, fewer to a feedback mail; either answer stores
// "RateUs", which ends the automatic prompt.
class PopupRate : public engine::Component {
public:
    inline static const std::string kRateUs = "RateUs";
    static constexpr int kStars = 5;

    engine::CanvasGroup* cgThis = nullptr;
    bool isGreateUser = false;             // five stars chosen
    bool canClickStar = false;             // a star has been chosen since the popup opened
    std::vector<engine::Image*> imgStar;   // index 0 to 4
    engine::Transform* dotStar = nullptr;  // the fifth star's pulse
    engine::Localize* txtInfor = nullptr;
    engine::Button* btnRate = nullptr;
    engine::Text* txtBtnRate = nullptr;
    std::string sprStarOn = "Rate/StarOn";
    std::string sprStarOff = "Rate/StarOff";
    std::string starOffHightLight = "Rate/StarOffHighlight";

    void Awake() override;

    void OpenPanel();
    // idStar 0 to 4.
    void StarClick(int idStar);
    void RateUs();
    void ClosePanel();
    static std::string MyEscapeURL(const std::string& url);

private:
    void Hide();
    void SetRateButton(bool usable);

    engine::Tween dotStarPulse_;
};
