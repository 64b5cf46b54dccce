#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiRect.h"

// Draws shapes and text on the window's frame, a surface in canvas units (one pixel a
// unit). Texts are rendered once and kept while they are drawn frame after frame.
class Painter {
public:
    // The font is opened at this height; texts are scaled from it.
    static constexpr int kFontHeight = 32;

    Painter(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    void Fill(const engine::Rect& rect, engine::Color color);
    void Outline(const engine::Rect& rect, engine::Color color, int thickness = 1);
    void Line(engine::Vector2 from, engine::Vector2 to, engine::Color color);
    void Disc(engine::Vector2 centre, float radius, engine::Color color);
    void Ring(engine::Vector2 centre, float radius, engine::Color color);
    // A convex polygon's edge, grown by radius (a capsule's or circle's round ends).
    void Shape(const engine::Vector2* points, int count, float radius, engine::Color color);

    enum class Align { Left, Centre };
    // One line of text of height size, its top-left corner (or centre) at the point;
    // returns its width.
    float Text(const std::string& text, engine::Vector2 at, float size, engine::Color color, Align align = Align::Left);
    float TextWidth(const std::string& text, float size);

    // Texts not drawn since the last call are let go.
    void EndFrame();

private:
    struct Key {
        std::string text;
        uint32_t rgba;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<std::string>()(key.text) ^ key.rgba; }
    };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = true;
    };
    const Rendered* Render(const std::string& text, engine::Color color);
    void SetColor(engine::Color color);

    SDL_Renderer* renderer_;
    TTF_Font* font_;
    std::unordered_map<Key, Rendered, KeyHash> texts_;
};

// The colour with its alpha times alpha, and a shade of it.
engine::Color Faded(engine::Color color, float alpha);
engine::Color Shaded(engine::Color color, float brightness);
