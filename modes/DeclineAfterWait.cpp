/*
 * Hides the decline button, drains the bar a little each frame, then shows the button; without a
 * bar the wait is the same.
 */
#include "modes/DeclineAfterWait.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"

engine::Routine DeclineAfterWait(engine::Image* bar, engine::GameObject* decline, float seconds) {
    engine::SetShown(decline, false);
    if (bar) bar->SetFillAmount(1);
    // Adding 0.5 rounds to the nearest step: 3 seconds at 0.02 are 150 frames. With 0 steps the
    // loop is skipped and the button shows at once.
    const int steps = static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f);
    for (int step = 1; step <= steps; ++step) {
        co_await engine::NextFrame();
        if (bar) bar->SetFillAmount(1 - static_cast<float>(step) / steps);
    }
    engine::SetShown(decline, true);
}
