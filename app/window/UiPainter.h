#pragma once

#include "app/window/Painter.h"
#include "engine/ui/UiLayoutPass.h"

namespace engine {
class InputField;
}

// Draws the interface as the layout placed it: panels as dim backdrops, pictures and
// bars in their colours (a bar its filled share), controls with their state's colour
// (a control a player cannot use is greyed), texts in their rich-text colours, each
// through its opacity groups; scrolled lists clip their rows.
class UiPainter {
public:
    // The colours of what has none of its own.
    static constexpr engine::Color kPanel{0.07f, 0.09f, 0.15f, 0.92f};
    static constexpr engine::Color kButton{0.2f, 0.4f, 0.72f, 1};
    static constexpr engine::Color kToggleOn{0.2f, 0.62f, 0.36f, 1};
    static constexpr engine::Color kToggleOff{0.22f, 0.26f, 0.34f, 1};
    static constexpr engine::Color kUnusable{0.34f, 0.34f, 0.37f, 1};
    static constexpr engine::Color kText{0.96f, 0.96f, 0.96f, 1};
    static constexpr engine::Color kDarkText{0.08f, 0.08f, 0.1f, 1};  // a name on a light picture
    // A usable control with a picture of its own is drawn as it is; one that cannot be
    // used at this share of its brightness.
    static constexpr float kUnusableShade = 0.45f;

    explicit UiPainter(Painter& painter) : painter_(painter) {}

    // editing: the field being typed into and what has been typed so far.
    void Draw(const engine::UiLayoutPass& layout, const engine::InputField* editing, const std::string& typed);

private:
    void DrawEntry(const engine::UiLayoutPass::Placed& entry, const engine::InputField* editing,
                   const std::string& typed);
    void DrawText(const engine::UiLayoutPass::Placed& entry);

    Painter& painter_;
};

// The colour a picture is drawn in: its tint, over a shade of its sprite so that
// different pictures differ (a picture with no sprite is its tint alone).
engine::Color PictureColor(const std::string& sprite, engine::Color tint);
