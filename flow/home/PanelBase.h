#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// Base of every menu panel and popup: shown and hidden by opacity through the home
// screen's panel stack, never destroyed.
class PanelBase : public engine::Component {
public:
    engine::CanvasGroup* cgThis = nullptr;
    std::string strTitle;  // title term; empty for none
    std::string bgAsset;   // key of the background picture
    engine::Image* imgBg = nullptr;

    void Awake() override;
    virtual void OnAwake() {}
    // typePopup: 0 page, 1 popup.
    virtual void OpenPanel(int typePopup, bool isHidePrevPanel);
    virtual void FirstOpenPanel() {}

private:
    void ShowBackground();
};
