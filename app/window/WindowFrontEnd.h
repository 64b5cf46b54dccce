#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/sound/SoundOutput.h"
#include "app/window/Painter.h"
#include "app/window/WindowInput.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLayoutPass.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

struct WindowOptions {
    std::string screenshot;  // the last frame drawn goes there as PNG when the session ends
    bool paced = true;       // 60 frames a second on a steady clock; off, as fast as it draws
    bool hitBoxes = false;   // the colliders' outlines, as after F1
    int scale = 1;           // window pixels per canvas unit
};

// The game in a window: before each frame the mouse's taps reach the controls under
// them and the keys and a controller feed the virtual input; after it the active scene
// is drawn (the world through the main camera, then the interface) and shown. The frame
// is a surface of kCanvasWidth × kCanvasHeight canvas units, scaled to the window.
class WindowFrontEnd : public SessionFrontEnd {
public:
    static constexpr int kCanvasWidth = 1280;
    static constexpr int kCanvasHeight = 720;

    explicit WindowFrontEnd(WindowOptions options);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // SDL, the window, the font and the sound; false with the reason when it cannot (a
    // session without sound goes on, logged).
    bool Open(std::string& error);
    // Writes the screenshot asked for and lets SDL go; also on destruction.
    void Close();

    void BeforeFrame(int64_t frame) override;
    void AfterFrame(int64_t frame) override;
    bool Closed() const override { return closed_; }

    // A tap at a point of the canvas, handled before the next frame as a mouse click is.
    void QueueTap(engine::Vector2 point);
    // The colour of a pixel of the last frame drawn.
    engine::Color PixelAt(int x, int y) const;
    // Where the interface was placed in the last frame drawn.
    const engine::UiLayoutPass& layout() const { return layout_; }
    bool SavePng(const std::string& file) const;
    // Where a point of the world was drawn in the last frame, through its camera.
    engine::Vector2 WorldToCanvas(engine::Vector2 world) const;

private:
    void HandleEvents();
    void HandleKey(const SDL_Event& event);
    void HandleTap(engine::Vector2 point);
    void HandleWheel(float lines);
    void Layout();
    void Draw();
    void DrawHelp();
    void Present();
    void Pace();
    engine::Vector2 ToCanvas(int x, int y) const;
    std::string NextScreenshotName() const;
    void StopEditing(bool commit);

    WindowOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    std::unique_ptr<Painter> painter_;
    WindowInput input_;
    SoundOutput sound_;
    engine::UiLayoutPass layout_;
    engine::Vector2 camera_;  // the world's point at the canvas's centre in the last frame
    float pixelsPerUnit_ = 1;
    std::vector<engine::GameObject*> uiRoots_;
    std::vector<engine::GameObject*> worldRoots_;
    std::vector<engine::Vector2> taps_;
    float wheel_ = 0;
    engine::Vector2 pointer_;
    bool backTapped_ = false;
    bool help_ = false;
    bool closed_ = false;
    bool drawn_ = false;
    engine::Ref<engine::InputField> editing_;
    std::string typed_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};
