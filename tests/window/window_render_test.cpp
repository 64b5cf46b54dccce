// The window draws each screen from what the engine holds, and a player's taps reach the
// controls at their places: sessions played by scripts as headless ones are, with the
// window as their front end on SDL's offscreen driver, and the mouse fed as SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/Runner.h"
#include "app/play/FightProbe.h"
#include "app/window/UiPainter.h"
#include "app/window/WindowFrontEnd.h"
#include "app/window/WorldPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::Rect;

// Scripts start on the home screen of a profile that has done the tutorial.
// The day's login reward opens itself on the home screen: claimed, and its video declined.
constexpr const char* kToHome =
    "wait-scene HomeScene 120\nwait 1\nclick-if-shown DailyRewardPanel/Button_Claim\nwait 5\n"
    "click-if-shown PopupReward/Nothanks\nwait-shown HomeScreen/ButtonPlay\n";
constexpr const char* kToVersusSelection =
    "click HomeScreen/ButtonPlay\nwait-shown SelectModeUI/Versus\nclick SelectModeUI/Versus\n"
    "wait-shown ScrollVesus/ClickPick\nwait 0.5\n";
constexpr const char* kToVersusFight =
    "click \"ScrollVesus/Grid/Cell 0 to 8/Fighter12\"\nclick ScrollVesus/ClickPick\n"
    "click \"ScrollVesus/Grid/Cell 0 to 8/Fighter3\"\nwait-shown ScrollVesus/ButtonFight\n"
    "click ScrollVesus/ButtonFight\nwait-shown cgPowerBoost/Fight\nclick cgPowerBoost/Fight\nwait-scene GamePlay 60\n";

bool Near(Color a, Color b) {
    constexpr float kTolerance = 2.5f / 255;
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance;
}

std::string Show(Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", c.r, c.g, c.b);
    return text;
}

// Shown, without the error a missing object logs.
bool Shown(const std::string& path) { return engine::UiDriver::Find(path) && engine::UiDriver::IsShown(path); }

// Runs a step after every frame the window drew; the session ends when the step says so.
class Probe : public SessionFrontEnd {
public:
    explicit Probe(std::function<bool(int64_t)> step) : step_(std::move(step)) {}
    void BeforeFrame(int64_t) override {}
    void AfterFrame(int64_t frame) override { done_ = done_ || step_(frame); }
    bool Closed() const override { return done_; }

private:
    std::function<bool(int64_t)> step_;
    bool done_ = false;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As ctest sets them, for a run of the binary by hand.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        ASSERT_TRUE(window_.Open(error)) << error;
    }

    // Plays the script (then waits, so that the probe ends the session) with the window.
    int Play(const std::string& script, Probe& probe) {
        const std::string file = scratch_.File("session.play");
        std::ofstream(file) << script << "wait-real 20\n";
        RunnerOptions options;
        options.profile = scratch_.File("profile");
        options.script = file;
        options.seed = 7;
        options.storyIndex = 0;
        SessionFrontEnd* ends[] = {&window_, &probe};
        return RunSession(options, ends);
    }

    // The rectangle of the object at path in the last frame drawn, if it was placed.
    std::optional<Rect> RectOf(const std::string& path) const {
        const engine::GameObject* object = engine::UiDriver::Find(path);
        const auto* placed = object ? window_.layout().Find(object) : nullptr;
        if (!placed) return std::nullopt;
        return placed->rect;
    }
    Color PixelIn(const Rect& rect, float shareX, float shareY) const {
        return window_.PixelAt(static_cast<int>(rect.x + rect.width * shareX),
                               static_cast<int>(rect.y + rect.height * shareY));
    }
    // A player's click there, through SDL's event queue as the mouse's are.
    static void Click(const Rect& rect) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(rect.x + rect.width / 2);
        event.button.y = static_cast<int>(rect.y + rect.height / 2);
        SDL_PushEvent(&event);
    }

    enginetest::TempFolder scratch_;
    WindowFrontEnd window_{WindowOptions{.screenshot = {}, .paced = false, .hitBoxes = false, .scale = 1}};
};

TEST_F(WindowTest, TheHomeScreenDrawsItsButtonsAndAClickOnPlayOpensTheModes) {
    std::optional<Rect> play;
    bool modesShown = false;
    Probe probe([&](int64_t) {
        if (!play) {
            // Once nothing covers it: a tap at its middle reaches it.
            const auto* button = Shown("HomeScreen/ButtonPlay")
                                     ? engine::UiDriver::Find("HomeScreen/ButtonPlay")->GetComponent<engine::Button>()
                                     : nullptr;
            const auto at = RectOf("HomeScreen/ButtonPlay");
            if (!button || !at) return false;
            if (window_.layout().ControlAt({at->x + at->width / 2, at->y + at->height / 2}) != button) return false;
            play = at;
            // Its corner, clear of its label: a usable button's colour.
            EXPECT_TRUE(Near(PixelIn(*play, 0.05f, 0.1f), UiPainter::kButton)) << Show(PixelIn(*play, 0.05f, 0.1f));
            // Placed by the home screen at the bottom right, not in the default column.
            EXPECT_GT(play->x, 900);
            EXPECT_GT(play->y, 500);
            Click(*play);
            return false;
        }
        modesShown = Shown("SelectModeUI/Versus");
        return modesShown;
    });
    Play(kToHome, probe);
    ASSERT_TRUE(play) << "the play button was never placed";
    EXPECT_TRUE(modesShown) << "the click at the play button's place did not open the modes";
}

TEST_F(WindowTest, TheFighterSelectionDrawsItsGridAndAClickedCellIsPicked) {
    std::optional<Rect> grid, cell;
    int waited = 0;
    std::string before;
    bool picked = false;
    Probe probe([&](int64_t) {
        if (!grid) {
            if (!Shown("ScrollVesus/ClickPick")) return false;
            const auto gridNow = RectOf("ScrollVesus/Grid");
            const auto cellNow = RectOf("ScrollVesus/Grid/Cell 0 to 8/Fighter3");
            if (!gridNow || !cellNow) return ++waited > 60;
            grid = gridNow;
            cell = cellNow;
            before = engine::UiDriver::ReadText("ScrollVesus/lcPlayerName");
            // The grid on the right of the screen, the cell inside it in a usable control's
            // colour at its edge and its picture's colour in its avatar.
            EXPECT_GT(grid->x, 500);
            EXPECT_GE(cell->x, grid->x);
            EXPECT_LE(cell->x + cell->width, grid->x + grid->width + 1);
            EXPECT_TRUE(Near(PixelIn(*cell, 0.02f, 0.02f), UiPainter::kButton)) << Show(PixelIn(*cell, 0.02f, 0.02f));
            const auto avatar = RectOf("ScrollVesus/Grid/Cell 0 to 8/Fighter3/Content/imgAva");
            EXPECT_TRUE(avatar);
            if (avatar) {
                const auto* image = engine::UiDriver::Find("ScrollVesus/Grid/Cell 0 to 8/Fighter3/Content/imgAva")
                                        ->GetComponent<engine::Image>();
                EXPECT_TRUE(Near(PixelIn(*avatar, 0.5f, 0.5f), PictureColor(image->sprite, image->color)));
            }
            Click(*cell);
            return false;
        }
        picked = engine::UiDriver::ReadText("ScrollVesus/lcPlayerName") != before;
        return picked;
    });
    Play(std::string(kToHome) + kToVersusSelection, probe);
    ASSERT_TRUE(grid && cell) << "the grid or its cell was not placed";
    EXPECT_TRUE(picked) << "the click at the cell did not pick its fighter (name still \"" << before << "\")";
}

// The length of the run of the colour along the rectangle's middle line, from its left.
float RunFromLeft(const WindowFrontEnd& window, const Rect& rect, Color color) {
    const int y = static_cast<int>(rect.y + rect.height / 2);
    int x = static_cast<int>(rect.x);
    while (x < static_cast<int>(rect.x + rect.width) && Near(window.PixelAt(x, y), color)) ++x;
    return static_cast<float>(x) - rect.x;
}

TEST_F(WindowTest, AFightFrameDrawsBothFightersAndTheHudAsTheFightStands) {
    constexpr const char* kBar = "NpcUIInfor/imgSliderHealth";
    const char* kFightButtons[] = {"PlayerUIInfor/imgSkillShoot", "PlayerUIInfor/imgDash",
                                   "PlayerUIInfor/imgSkillUltimate", "PlayerUIInfor/imgSkillAnother"};
    int frames = 0;
    std::optional<float> fullRun;
    bool hitShown = false;
    // The fight buttons' colours seen: the HUD's for a ready button and for one that is not.
    std::optional<Color> ready, unready;
    Probe probe([&](int64_t) {
        const auto fight = FightProbe::Read();
        const auto bar = RectOf(kBar);
        if (!fight || !bar || ++frames < 90) return false;
        if (frames == 90) {
            // Both fighters in their side's colour where they stand.
            const auto at = [this](engine::Vector3 centre) { return window_.WorldToCanvas({centre.x, centre.y}); };
            const engine::Vector2 player = at(fight->player.position), npc = at(fight->npc.position);
            const Color playerPixel = window_.PixelAt(static_cast<int>(player.x), static_cast<int>(player.y));
            const Color npcPixel = window_.PixelAt(static_cast<int>(npc.x), static_cast<int>(npc.y));
            EXPECT_TRUE(Near(playerPixel, WorldPainter::kPlayerSide)) << Show(playerPixel);
            EXPECT_TRUE(Near(npcPixel, WorldPainter::kEnemySide)) << Show(npcPixel);
        }
        // Each fight button in the colour the HUD gives its readiness.
        for (const char* button : kFightButtons) {
            const auto rect = RectOf(button);
            if (!rect) {
                ADD_FAILURE() << button << " was not placed";
                return true;
            }
            const Color given = engine::UiDriver::Find(button)->GetComponent<engine::Image>()->color;
            const Color drawn = PixelIn(*rect, 0.06f, 0.06f);
            EXPECT_TRUE(Near(drawn, given)) << button << ": " << Show(drawn) << " for " << Show(given);
            (given == engine::Color::white() ? ready : unready) = drawn;
        }
        // The bar's filled share follows the opponent's health.
        const auto* health = engine::UiDriver::Find(kBar)->GetComponent<engine::Image>();
        const float run = RunFromLeft(window_, *bar, health->color);
        const float share = fight->npc.health / fight->npc.maxHealth;
        EXPECT_NEAR(run, share * bar->width, 2.0f) << "health " << fight->npc.health << " of " << fight->npc.maxHealth;
        if (!fullRun) fullRun = run;
        hitShown = hitShown || (share < 0.9f && run < *fullRun - 0.05f * bar->width);
        return (hitShown && ready && unready) || ::testing::Test::HasFailure();
    });
    Play(std::string(kToHome) + kToVersusSelection + kToVersusFight + "autopilot on\nwait-fight-end 400\n", probe);
    ASSERT_TRUE(fullRun) << "the fight was never drawn";
    EXPECT_TRUE(hitShown) << "the opponent's bar never showed a hit";
    ASSERT_TRUE(ready && unready) << "no ready and unready fight button seen";
    EXPECT_FALSE(Near(*ready, *unready));
}

TEST_F(WindowTest, APausedFightDrawsThePopupAndItsButtonsResumeIt) {
    enum class Step { Fighting, Paused, Resumed } step = Step::Fighting;
    bool resumed = false;
    int frames = 0;
    std::optional<Rect> resume;
    Probe probe([&](int64_t) {
        if (!FightProbe::Read()) return false;
        ++frames;
        if (step == Step::Fighting) {
            const auto pause = RectOf("TopBar/BtnPause");
            if (frames < 60 || !pause) return false;
            Click(*pause);
            step = Step::Paused;
            return false;
        }
        if (step == Step::Paused) {
            resume = RectOf("PopupPause/BtnResume");
            if (!resume || engine::CanvasGroup::EffectiveAlphaOf(*engine::UiDriver::Find("PopupPause/BtnResume")) < 1)
                return frames > 600;
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            const auto popup = RectOf("PopupPause");
            EXPECT_TRUE(popup && popup->width == 420 && popup->x == (WindowFrontEnd::kCanvasWidth - 420) / 2.0f);
            EXPECT_TRUE(Near(PixelIn(*resume, 0.03f, 0.1f), UiPainter::kButton)) << Show(PixelIn(*resume, 0.03f, 0.1f));
            Click(*resume);
            step = Step::Resumed;
            return false;
        }
        resumed = !Shown("PopupPause") && engine::Time::timeScale() == 1.0f;
        return resumed;
    });
    Play(std::string(kToHome) + kToVersusSelection + kToVersusFight, probe);
    ASSERT_TRUE(resume) << "the pause popup was never drawn";
    EXPECT_TRUE(resumed) << "the click at the popup's resume did not close it";
}

}  // namespace
