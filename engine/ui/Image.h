#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// A picture on the UI: a sprite and a material by name, a tint and a fill amount
// (the share of a bar drawn, 0..1). Headless, it only holds what it would draw.
class Image : public Component {
public:
    Image() { SetReceivesFrames(false); }

    std::string sprite;
    Color color;
    float fillAmount = 1;
    std::string material;

    // Clamped to 0..1 as a bar can show no less than empty and no more than full.
    void SetFillAmount(float amount);
    // The picture takes its sprite's own size; headless, the request is counted.
    void SetNativeSize() { ++nativeSizeRequests_; }
    int nativeSizeRequests() const { return nativeSizeRequests_; }

private:
    int nativeSizeRequests_ = 0;
};

}  // namespace engine
