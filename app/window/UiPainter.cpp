/*
 * Walks the entries of a computed layout in their given order and paints them through the Painter,
 * so later entries land on top of earlier ones. Draw keeps a stack of scrolled lists to clip what
 * lies under them, and hands the visible entries to DrawEntry, which picks a background, an
 * outline and a label from the components it finds. DrawText then sets an object's rich text over
 * that. Colours are settled at full strength first and faded by the entry's alpha last.
 */
#include "app/window/UiPainter.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/input/VariableJoystick.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::Rect;
using Placed = engine::UiLayoutPass::Placed;

constexpr float kLargestText = 26;
constexpr float kSmallestText = 9;

// Six tenths of the box's height, kept within the two limits: a height of 30 gives 18, a height of
// 10 gives 9 rather than 6, and a height of 100 gives 26.
float TextSize(const Rect& rect) { return std::clamp(rect.height * 0.6f, kSmallestText, kLargestText); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Whether any object under this one shows a text (a labelled control draws no name).
bool HasTextBelow(const engine::GameObject& object) { return object.GetComponentInChildren<engine::Text>() != nullptr; }

// A null rect lifts the clipping. Fractions are cut off, as SDL clips in whole pixels.
void ClipTo(SDL_Renderer* renderer, const Rect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect clip{static_cast<int>(rect->x), static_cast<int>(rect->y), static_cast<int>(rect->width),
                        static_cast<int>(rect->height)};
    SDL_RenderSetClipRect(renderer, &clip);
}

}  // namespace

Color PictureColor(const std::string& sprite, Color tint) {
    if (sprite.empty()) return tint;
    // A steady shade per sprite name, between 0.55 and 0.95 on each channel.
    const size_t hash = std::hash<std::string>()(sprite);
    // One byte of the hash sets one channel: 0 gives 0.55, 51 gives 0.63 and 255 gives 0.95.
    const auto channel = [hash](int shift) { return 0.55f + 0.4f * static_cast<float>((hash >> shift) & 0xff) / 255; };
    // The shade's own alpha is 1, so the tint's alpha comes through unchanged.
    return Multiply({channel(0), channel(8), channel(16), 1}, tint);
}

void UiPainter::Draw(const engine::UiLayoutPass& layout, const engine::InputField* editing, const std::string& typed) {
    SDL_Renderer* renderer = painter_.renderer();
    // The lists being drawn, by depth: their rows are clipped to them.
    std::vector<std::pair<int, Rect>> clips;
    for (const Placed& entry : layout.placed()) {
        // An entry at a list's depth or a smaller one is no longer inside it. With a list at depth
        // 3, entries at 4 and 5 stay clipped; the next one at 3 or less ends it and brings back
        // the enclosing list's clip, if there is one. This runs before the alpha test, so a hidden
        // entry ends a list too.
        while (!clips.empty() && clips.back().first >= entry.depth) {
            clips.pop_back();
            ClipTo(renderer, clips.empty() ? nullptr : &clips.back().second);
        }
        if (entry.alpha <= 0) continue;
        DrawEntry(entry, editing, typed);
        // The clip is set only after the list itself is drawn, so its own rect does not cut its
        // background and outline.
        if (entry.object->GetComponent<engine::ScrollerController>()) {
            clips.emplace_back(entry.depth, entry.rect);
            ClipTo(renderer, &entry.rect);
        }
    }
    // The clip stays with the renderer, so it is lifted here for whatever is drawn next, such as
    // the help box.
    ClipTo(renderer, nullptr);
}

void UiPainter::DrawEntry(const Placed& entry, const engine::InputField* editing, const std::string& typed) {
    const engine::GameObject& object = *entry.object;
    const Rect& rect = entry.rect;
    const auto* image = object.GetComponent<engine::Image>();
    const auto* control = object.GetComponent<engine::Selectable>();
    // A disabled image counts as none, so a control falls back to its plain state colours.
    if (image && !image->enabled()) image = nullptr;
    const bool usable = control && control->IsUsable();

    Color labelColor = kText;
    if (image) {
        Color color = PictureColor(image->sprite, image->color);
        if (control && !usable) color = Shaded(color, kUnusableShade);
        // Weighted brightness, with green counting most: white gives 1.0 and takes dark text, a
        // grey of 0.5 keeps the light one. It is judged after the unusable shade and before the
        // fade, so opacity does not change the choice.
        if (0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.6f) labelColor = kDarkText;
        color = Faded(color, entry.alpha);
        // A bar shows its filled share, from the left.
        painter_.Fill({rect.x, rect.y, rect.width * image->fillAmount, rect.height}, color);
    } else if (control) {
        Color color = usable ? kButton : kUnusable;
        if (const auto* toggle = dynamic_cast<const engine::Toggle*>(control)) {
            // Being unusable hides whether the toggle is on.
            color = !usable ? kUnusable : toggle->isOn() ? kToggleOn : kToggleOff;
        }
        painter_.Fill(rect.Inset(1), Faded(color, entry.alpha));
    } else if (object.GetComponent<engine::CanvasGroup>() && !object.GetComponent<engine::Text>()) {
        painter_.Fill(rect, Faded(kPanel, entry.alpha));
    }

    if (control) {
        painter_.Outline(rect,
                         Faded(usable ? Color{0.85f, 0.9f, 1, 0.9f} : Color{0.5f, 0.5f, 0.5f, 0.7f}, entry.alpha));
        std::string label;
        if (const auto* field = dynamic_cast<const engine::InputField*>(control)) {
            // The field being edited shows the typed text with a bar as its caret. Another field
            // with a text component gets no label here, which avoids writing over that component.
            label = field == editing ? typed + "|" : field->textComponent ? std::string() : field->DisplayedText();
        } else if (const auto* dropdown = dynamic_cast<const engine::Dropdown*>(control);
                   dropdown && !dropdown->captionText &&
                   dropdown->value() < static_cast<int>(dropdown->options.size())) {
            label = dropdown->options[dropdown->value()].text;
        } else if (!HasTextBelow(object)) {
            // The object's name is the last resort, for a control with no text on itself or below
            // it.
            label = object.name;
        }
        if (!label.empty()) {
            painter_.Text(label, {rect.x + rect.width / 2, rect.y + rect.height / 2}, TextSize(rect) * 0.8f,
                          Faded(labelColor, entry.alpha), Painter::Align::Centre);
        }
    }
    if (const auto* joystick = object.GetComponent<engine::VariableJoystick>()) {
        const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        const float radius = std::min(rect.width, rect.height) / 2;
        painter_.Disc(centre, radius, Faded({1, 1, 1, 0.12f}, entry.alpha));
        painter_.Ring(centre, radius, Faded({1, 1, 1, 0.5f}, entry.alpha));
        // Full tilt along one axis moves the knob 0.6 of the radius; with its own 0.35 it reaches
        // 0.95, still inside the ring. Vertical is subtracted because y grows downwards on the
        // canvas.
        const engine::Vector2 knob{centre.x + joystick->Horizontal() * radius * 0.6f,
                                   centre.y - joystick->Vertical() * radius * 0.6f};
        painter_.Disc(knob, radius * 0.35f, Faded({1, 1, 1, 0.55f}, entry.alpha));
    }
    if (const auto* figure = object.GetComponent<engine::SkeletonGraphic>(); figure && figure->skeletonData()) {
        // Track 0 may have no animation playing, hence the null test before its name is read.
        const auto current = figure->state().GetCurrent(0);
        if (current && rect.width > 40) {
            painter_.Text(current->animationName(), {rect.x + 4, rect.y + rect.height - 16}, 12,
                          Faded({1, 1, 0.7f, 0.8f}, entry.alpha));
        }
    }
    if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled()) DrawText(entry);
}

void UiPainter::DrawText(const Placed& entry) {
    const auto* text = entry.object->GetComponent<engine::Text>();
    const std::vector<engine::RichTextRun> runs = text->Runs();
    const float size = TextSize(entry.rect);
    float width = 0;
    // The first pass only measures, so that the whole line can be centred. It must use the same
    // size rule as the drawing pass below: a run's own size can shrink it but not enlarge it, so
    // with a size of 18 a run of 24 is drawn at 18 and one of 12 at 12.
    for (const engine::RichTextRun& run : runs) {
        width += run.isSprite() ? size : painter_.TextWidth(run.text, run.size ? std::min(*run.size, size) : size);
    }
    // A line wider than its box starts at the left edge and runs over on the right: in a box of
    // 200, a width of 80 starts 60 in, a width of 260 at 0.
    float x = entry.rect.x + std::max(0.0f, (entry.rect.width - width) / 2);
    const float middle = entry.rect.y + entry.rect.height / 2;
    for (const engine::RichTextRun& run : runs) {
        const float runSize = run.size ? std::min(*run.size, size) : size;
        if (run.isSprite()) {
            // A sprite takes a square as wide as the text size, less a margin of 2 on each side:
            // 14 by 14 at size 18.
            painter_.Fill({x + 2, middle - size / 2 + 2, size - 4, size - 4},
                          Faded(PictureColor(run.sprite, {1, 1, 1, 1}), entry.alpha));
            x += size;
            continue;
        }
        // Runs of different sizes share one middle line, and the returned width moves x to the
        // next run.
        x += painter_.Text(run.text, {x, middle - runSize / 2}, runSize,
                           Faded(run.color.value_or(text->color), entry.alpha));
    }
}
