/*
 * Draws the window's shapes and text through an SDL renderer. Shapes set the colour and go
 * straight out as rectangles and lines, while text is rendered once for each string and colour and
 * kept as a texture in texts_. Text scales that texture to the size asked for, so one entry serves
 * all sizes. EndFrame, called once the frame's text is drawn, drops the entries that the frame did
 * not use.
 */
#include "app/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Clamped before scaling, as a value out of range would wrap in a byte; 0.5 gives 128.
Uint8 Byte(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); }

uint32_t Packed(engine::Color color) {
    return (uint32_t{Byte(color.r)} << 24) | (uint32_t{Byte(color.g)} << 16) | (uint32_t{Byte(color.b)} << 8) |
           Byte(color.a);
}

}  // namespace

engine::Color Faded(engine::Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

engine::Color Shaded(engine::Color color, float brightness) {
    // A brightness over 1 lightens, up to full: 0.8 at 1.5 stops at 1. Alpha is left alone.
    return {std::min(1.0f, color.r * brightness), std::min(1.0f, color.g * brightness),
            std::min(1.0f, color.b * brightness), color.a};
}

Painter::~Painter() {
    // Must run while the renderer still exists, since SDL destroys a renderer's textures along
    // with it.
    for (auto& [key, rendered] : texts_) SDL_DestroyTexture(rendered.texture);
}

void Painter::SetColor(engine::Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

void Painter::Fill(const engine::Rect& rect, engine::Color color) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    SetColor(color);
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &area);
}

void Painter::Outline(const engine::Rect& rect, engine::Color color, int thickness) {
    if (color.a <= 0) return;
    SetColor(color);
    for (int i = 0; i < thickness; ++i) {
        const float in = static_cast<float>(i);
        const SDL_FRect area{rect.x + in, rect.y + in, rect.width - 2 * in, rect.height - 2 * in};
        // Each pass draws one frame a pixel further in: a 10 by 10 rectangle of thickness 2 gets a
        // 10 by 10 and an 8 by 8 one. Once nothing is left inside, further passes are pointless.
        if (area.w <= 0 || area.h <= 0) return;
        SDL_RenderDrawRectF(renderer_, &area);
    }
}

void Painter::Line(engine::Vector2 from, engine::Vector2 to, engine::Color color) {
    SetColor(color);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

void Painter::Disc(engine::Vector2 centre, float radius, engine::Color color) {
    if (color.a <= 0 || radius <= 0) return;
    SetColor(color);
    const int rows = static_cast<int>(std::ceil(radius));
    for (int dy = -rows; dy <= rows; ++dy) {
        const float y = static_cast<float>(dy);
        // Rounding the radius up can add a row outside the disc, whose square root would be of a
        // negative number. With radius 2.5 the rows at -3 and 3 are skipped, and the one at 2
        // reaches 1.5 to each side.
        if (std::fabs(y) > radius) continue;
        const float half = std::sqrt(radius * radius - y * y);
        SDL_RenderDrawLineF(renderer_, centre.x - half, centre.y + y, centre.x + half, centre.y + y);
    }
}

void Painter::Ring(engine::Vector2 centre, float radius, engine::Color color) {
    SetColor(color);
    constexpr int kSteps = 32;
    for (int i = 0; i < kSteps; ++i) {
        const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kSteps;
        // The last step ends at the full turn, which closes the ring.
        const float b = 2 * static_cast<float>(M_PI) * static_cast<float>(i + 1) / kSteps;
        SDL_RenderDrawLineF(renderer_, centre.x + radius * std::cos(a), centre.y + radius * std::sin(a),
                            centre.x + radius * std::cos(b), centre.y + radius * std::sin(b));
    }
}

void Painter::Shape(const engine::Vector2* points, int count, float radius, engine::Color color) {
    if (count == 1) {
        // A point with little or no radius still shows as a ring of 2 pixels.
        Ring(points[0], std::max(radius, 2.0f), color);
        return;
    }
    if (count == 2) {
        // A capsule: its two sides and its round ends.
        const engine::Vector2 along = (points[1] - points[0]).normalized();
        // The direction turned by a quarter and stretched to the radius: along (1, 0) with radius
        // 5 gives (0, 5).
        const engine::Vector2 side{-along.y * radius, along.x * radius};
        Line(points[0] + side, points[1] + side, color);
        Line(points[0] - side, points[1] - side, color);
        Ring(points[0], radius, color);
        Ring(points[1], radius, color);
        return;
    }
    // The remainder joins the last point to the first. The radius plays no part for polygons.
    for (int i = 0; i < count; ++i) Line(points[i], points[(i + 1) % count], color);
}

const Painter::Rendered* Painter::Render(const std::string& text, engine::Color color) {
    if (text.empty() || !font_) return nullptr;
    // The colour is part of the key because it is rendered into the texture, so a text that fades
    // takes a new entry for each alpha step.
    const Key key{text, Packed(color)};
    if (auto found = texts_.find(key); found != texts_.end()) {
        found->second.used = true;
        return &found->second;
    }
    const SDL_Color sdl{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), sdl);
    if (!surface) return nullptr;
    Rendered rendered;
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    // Freed before the texture is checked, so a failure does not leak it.
    SDL_FreeSurface(surface);
    if (!rendered.texture) return nullptr;
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(key, rendered).first->second;
}

float Painter::TextWidth(const std::string& text, float size) {
    int width = 0, height = 0;
    if (!font_ || text.empty() || TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0 || height == 0) return 0;
    // Scaled by height just as Text does, so the two agree: 80 by 20 pixels at size 10 is 40 wide.
    return static_cast<float>(width) * size / static_cast<float>(height);
}

float Painter::Text(const std::string& text, engine::Vector2 at, float size, engine::Color color, Align align) {
    if (color.a <= 0) return 0;
    const Rendered* rendered = Render(text, color);
    if (!rendered || rendered->height == 0) return 0;
    const float scale = size / static_cast<float>(rendered->height);
    const float width = static_cast<float>(rendered->width) * scale;
    SDL_FRect target{at.x, at.y, width, size};
    // Otherwise the position is the text's top left corner.
    if (align == Align::Centre) {
        target.x -= width / 2;
        target.y -= size / 2;
    }
    SDL_RenderCopyF(renderer_, rendered->texture, nullptr, &target);
    return width;
}

void Painter::EndFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            // Erasing gives the next entry, so the loop must not also step forward here.
            it = texts_.erase(it);
        } else {
            // Cleared for the next frame, in which Render has to find the entry again for it to
            // stay.
            it->second.used = false;
            ++it;
        }
    }
}
