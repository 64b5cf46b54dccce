/*
 * Runs the game's window around the session's frames. BeforeFrame gathers SDL events, lays the
 * interface out and applies the queued taps, wheel and back key to it; AfterFrame lays it out
 * again, draws world and interface on a software surface, copies that to the window and waits for
 * the next frame's time. Open has to succeed before either is called, since drawing relies on the
 * painter it makes. Taps, the pointer and layout rects share canvas units, so window positions go
 * through ToCanvas first.
 */
#include "app/window/WindowFrontEnd.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/window/UiPainter.h"
#include "app/window/WorldPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/Camera.h"
#include "engine/input/VariableJoystick.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Whole microseconds: 1,000,000 / 60 is cut to 16,666.
constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 60);
constexpr float kWheelStep = 60;  // canvas units a wheel notch scrolls a list

// Whether a root is part of the interface: something under it is drawn as interface,
// and it is no body of the world.
bool IsInterfaceRoot(const GameObject& root) {
    // These belong to the world even when pictures or texts hang under them, so this test comes
    // first.
    if (IsFighter(root) || root.GetComponent<engine::Camera>()) return false;
    return root.GetComponentInChildren<engine::Image>(true) || root.GetComponentInChildren<engine::Text>(true) ||
           root.GetComponentInChildren<engine::Selectable>(true) ||
           root.GetComponentInChildren<engine::CanvasGroup>(true) || root.GetComponent<engine::VariableJoystick>();
}

// SDL_ttf reports through SDL's own error text, so this serves both. Call it right after the
// failure, before another SDL call can replace the text.
std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

WindowFrontEnd::WindowFrontEnd(WindowOptions options) : options_(std::move(options)) {}

WindowFrontEnd::~WindowFrontEnd() { Close(); }

// A failure returns at once and leaves what was already made; Close releases whatever exists, so a
// half-opened window is cleaned up too.
bool WindowFrontEnd::Open(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = SdlError("cannot start SDL");
        return false;
    }
    // Set before the later steps, so that Close shuts SDL down even when one of them fails.
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        error = SdlError("cannot start SDL_ttf");
        return false;
    }
    font_ = TTF_OpenFont(kFont, Painter::kFontHeight);
    if (!font_) {
        error = SdlError(std::string("cannot open the font ") + kFont + " (the package fonts-dejavu-core)");
        return false;
    }
    // The frame is drawn in software and copied to the window's own surface: no GL is
    // loaded for it (nor, offscreen, its drivers, which leak when SDL lets them go).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A scale of 2 opens 2560 by 1440; zero or a negative number counts as 1.
    const int scale = std::max(1, options_.scale);
    window_ = SDL_CreateWindow("Fight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth * scale,
                               kCanvasHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = SdlError("cannot open the window");
        return false;
    }
    // Four bytes a pixel, which PixelAt relies on when it reads the pixels as 32-bit numbers.
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = frame_ ? SDL_CreateSoftwareRenderer(frame_) : nullptr;
    if (!renderer_) {
        error = SdlError("cannot draw on the frame");
        return false;
    }
    painter_ = std::make_unique<Painter>(renderer_, font_);
    sound_.Open();
    return true;
}

void WindowFrontEnd::Close() {
    // Comes first because the picture is read from the frame surface, which is freed below.
    // Without a drawn frame there is nothing to save.
    if (!options_.screenshot.empty() && drawn_) {
        if (SavePng(options_.screenshot)) {
            std::printf("game: screenshot %s\n", options_.screenshot.c_str());
        } else {
            std::fprintf(stderr, "game: cannot write the screenshot \"%s\": %s\n", options_.screenshot.c_str(),
                         SDL_GetError());
        }
        // Emptied so that a second Close, as from the destructor, does not write the file again.
        options_.screenshot.clear();
    }
    sound_.Close();
    input_.Close();
    // The order matters from here: the painter's textures belong to the renderer, the renderer
    // draws on the frame, and the font must be closed before SDL_ttf quits. Pointers are set to
    // null so that closing twice does no harm.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    if (TTF_WasInit()) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

void WindowFrontEnd::QueueTap(engine::Vector2 point) { taps_.push_back(point); }

void WindowFrontEnd::BeforeFrame(int64_t /*frame*/) {
    // Events come first and only queue taps, wheel and back; the layout is then computed once, and
    // the queued input is applied to it.
    HandleEvents();
    Layout();  // what the player saw, as it stands now
    for (const engine::Vector2 point : taps_) HandleTap(point);
    taps_.clear();
    if (wheel_ != 0) HandleWheel(wheel_);
    wheel_ = 0;
    if (backTapped_) engine::VirtualInput::TapBack();
    backTapped_ = false;
    // While a field is edited the keys are its text, so they do not reach the game. A tap just
    // above that starts editing already holds the feed back in this frame.
    if (!editing_) input_.Feed();
}

void WindowFrontEnd::AfterFrame(int64_t /*frame*/) {
    sound_.AfterFrame();
    // The frame may have moved, added or destroyed objects since BeforeFrame, so the layout and
    // its root pointers are built anew before drawing.
    Layout();
    Draw();
    Present();
    if (options_.paced) Pace();
}

void WindowFrontEnd::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_KEYDOWN:
                HandleKey(event);
                break;
            case SDL_TEXTINPUT:
                // SDL sends the text as UTF-8, and one event may carry several bytes.
                if (editing_) typed_ += event.text.text;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) taps_.push_back(ToCanvas(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                pointer_ = ToCanvas(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                // Fractions from fine wheels add up here over all the events of a frame and are
                // applied in one scroll.
                wheel_ += event.wheel.preciseY;
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) backTapped_ = true;
                if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) help_ = !help_;
                break;
            default:
                break;
        }
        // The input sees every event, even those handled above, also during editing; only Feed is
        // held back then.
        input_.Handle(event);
    }
}

void WindowFrontEnd::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (editing_) {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) StopEditing(true);
        if (key == SDLK_ESCAPE) StopEditing(false);
        if (key == SDLK_BACKSPACE && !typed_.empty()) {
            // One UTF-8 character back.
            size_t cut = typed_.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(typed_[cut]) & 0xC0) == 0x80) --cut;
            // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first
            // byte: for "é", stored as C3 A9, both bytes go.
            typed_.erase(cut);
        }
        // Shortcuts are off while editing, so typing an "h" does not open the help.
        return;
    }
    // A held key acts once. The test stands after the editing branch, so a held backspace goes on
    // deleting.
    if (event.key.repeat) return;
    switch (key) {
        case SDLK_ESCAPE:
            backTapped_ = true;
            break;
        case SDLK_F1:
            options_.hitBoxes = !options_.hitBoxes;
            break;
        case SDLK_F2:
        case SDLK_h:
            help_ = !help_;
            break;
        case SDLK_F12: {
            const std::string file = NextScreenshotName();
            if (SavePng(file)) std::printf("game: screenshot %s\n", file.c_str());
            break;
        }
        default:
            break;
    }
}

void WindowFrontEnd::HandleTap(engine::Vector2 point) {
    // Sent even where no control lies under the point, so the game can react to a tap on the bare
    // scene.
    engine::VirtualInput::TapPointer(point);
    engine::Selectable* control = layout_.ControlAt(point);
    if (!control) return;
    if (auto* field = dynamic_cast<engine::InputField*>(control)) {
        editing_ = engine::Ref<engine::InputField>(field);
        // Editing works on a copy; the field changes only when StopEditing commits it.
        typed_ = field->text();
        SDL_StartTextInput();
        return;
    }
    engine::TapControl(*control);
}

void WindowFrontEnd::StopEditing(bool commit) {
    // Nothing is written when the reference no longer gives a field, but the editing state is
    // still cleared below.
    if (engine::InputField* field = editing_.get(); field && commit) engine::TypeInto(*field, typed_);
    editing_ = {};
    typed_.clear();
    SDL_StopTextInput();
}

void WindowFrontEnd::HandleWheel(float lines) {
    const auto& placed = layout_.placed();
    // Backwards, because the last placed entry is drawn on top; the topmost visible list under the
    // pointer scrolls and the search ends there.
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
        if (entry->alpha <= 0 || !entry->rect.Contains(pointer_)) continue;
        auto* list = entry->object->GetComponent<engine::ScrollerController>();
        if (!list) continue;
        // Turns canvas units into the list's own: a viewport of 300 shown 600 high gives 0.5, so
        // one notch scrolls 30.
        const float scale = list->viewportHeight() > 0 ? list->viewportHeight() / entry->rect.height : 1;
        // Wheel up is positive and moves towards the start of the list, hence the minus.
        list->SetScrollPosition(list->scrollPosition() - lines * kWheelStep * scale);
        return;
    }
}

void WindowFrontEnd::Layout() {
    uiRoots_.clear();
    worldRoots_.clear();
    for (const auto& object : engine::World::Objects()) {
        GameObject* go = object.get();
        // Only living roots are sorted into the two lists; children are reached through their
        // parents.
        if (!go->IsAlive() || go->IsDestroyPending() || go->transform->parent()) continue;
        (IsInterfaceRoot(*go) ? uiRoots_ : worldRoots_).push_back(go);
    }
    layout_.Compute(uiRoots_, {0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)});
}

void WindowFrontEnd::Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    WorldPainter world(*painter_, {static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)});
    world.Draw(worldRoots_, options_.hitBoxes);
    // Kept so that WorldToCanvas can repeat this frame's projection.
    camera_ = world.camera();
    pixelsPerUnit_ = world.UnitsToPixels();
    UiPainter(*painter_).Draw(layout_, editing_.get(), typed_);
    if (help_) DrawHelp();
    // Must follow all the drawing, the help included, or texts drawn later would count as unused.
    painter_->EndFrame();
    drawn_ = true;
}

void WindowFrontEnd::DrawHelp() {
    std::vector<std::string> lines = {"Arrows or WASD: move", "Mouse: tap buttons, toggles and lists; wheel: scroll"};
    // The lines come from the input's own bindings, so a new binding shows up here without a
    // change.
    for (const WindowInput::Binding& binding : WindowInput::Bindings()) {
        lines.push_back(std::string(SDL_GetScancodeName(binding.key)) + ": " + binding.what);
    }
    lines.insert(lines.end(), {"Escape: back", "F1: hit boxes", "F2 or H: this help", "F12: screenshot"});
    const float lineHeight = 26;
    // 520 wide and centred, from x 380 to 900. The extra 40 of height leaves 20 above and below
    // the lines: ten lines make a box 300 high.
    const engine::Rect box{kCanvasWidth / 2.0f - 260, 80, 520, lineHeight * static_cast<float>(lines.size()) + 40};
    painter_->Fill(box, {0, 0, 0, 0.85f});
    painter_->Outline(box, {1, 1, 1, 0.8f}, 2);
    float y = box.y + 20;
    for (const std::string& line : lines) {
        painter_->Text(line, {box.x + 24, y}, 20, {1, 1, 1, 1});
        y += lineHeight;
    }
}

void WindowFrontEnd::Present() {
    // Drawing may still be batched in the renderer; this carries it out on the frame before the
    // copy.
    SDL_RenderPresent(renderer_);
    // Fetched anew each time, since resizing the window makes the old surface invalid.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    SDL_Rect target{0, 0, shown->w, shown->h};
    // Stretched to the whole window, width and height separately, which ToCanvas undoes in the
    // same way.
    SDL_BlitScaled(frame_, nullptr, shown, &target);
    SDL_UpdateWindowSurface(window_);
}

void WindowFrontEnd::Pace() {
    const auto now = std::chrono::steady_clock::now();
    // The first call counts from now, so it waits one full frame.
    if (!start_) start_ = now;
    static_assert(kFrameTime.count() > 0);
    // The next frame is due a whole frame after the last one was, on the steady clock;
    // after a stall the schedule starts again rather than rushing to catch up.
    *start_ += kFrameTime;
    if (*start_ > now) {
        std::this_thread::sleep_until(*start_);
    } else if (now - *start_ > 4 * kFrameTime) {
        // Only a delay of more than four frames, 66,664 microseconds, resets the schedule. After a
        // smaller one, say 30 milliseconds, the due time stands and the next frames wait less
        // until they have caught up.
        start_ = now;
    }
}

engine::Vector2 WindowFrontEnd::ToCanvas(int x, int y) const {
    int width = kCanvasWidth, height = kCanvasHeight;
    // In a window 2560 wide, x 640 becomes 320. With no window the canvas's own size stays in
    // place and the point is unchanged.
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x) * kCanvasWidth / std::max(1, width),
            static_cast<float>(y) * kCanvasHeight / std::max(1, height)};
}

engine::Color WindowFrontEnd::PixelAt(int x, int y) const {
    if (!frame_ || x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) return engine::Color::clear();
    // Rows are found by the pitch, counted in bytes, as a row may be longer than its pixels.
    const auto* row = static_cast<const uint8_t*>(frame_->pixels) + static_cast<ptrdiff_t>(y) * frame_->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, frame_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

engine::Vector2 WindowFrontEnd::WorldToCanvas(engine::Vector2 world) const {
    // With the camera at (0, 0) and 50 pixels a unit, the point (2, 1) lands at (740, 310): y is
    // subtracted because the world's y grows upwards.
    return {kCanvasWidth / 2.0f + (world.x - camera_.x) * pixelsPerUnit_,
            kCanvasHeight / 2.0f - (world.y - camera_.y) * pixelsPerUnit_};
}

// Saves the frame, not the window, so the picture is 1280 by 720 at any scale.
bool WindowFrontEnd::SavePng(const std::string& file) const { return frame_ && IMG_SavePNG(frame_, file.c_str()) == 0; }

std::string WindowFrontEnd::NextScreenshotName() const {
    for (int number = 1;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%03d.png", number);
        std::error_code ec;
        // The first free number wins, so earlier screenshots are kept. If the check itself fails,
        // exists gives false and the name is used, which also ends the loop.
        if (!std::filesystem::exists(name, ec)) return name;
    }
}
