#pragma once

#include <string>

#include "core/records/FightMode.h"

class ObjectPooling;
namespace engine {
class AudioClip;
class CanvasGroup;
}  // namespace engine

// The neighbours the selection screens call, each reached through its hub slot. A slot
// that is empty (a screen tested alone, or a scene without the home screen) gives a logged
// error and the call is skipped.
class SelectionServices {
public:
    // The data hub; null, logged, when none is registered.
    static ObjectPooling* Hub();
    // The kind of the next match; FightMode::None, logged, without a match-kind holder.
    static FightMode CurrentFightMode();

    static void PlayClick();
    static void PlayLightEffect();

    static void BackClick();
    static void OpenSpinPanel();
    static void ClickDailyReward();
    // type: 0 page, 1 popup.
    static void PushStack(engine::CanvasGroup* cg, int type, const std::string& title, bool isHidePrevPanel);
    static void LoadScene(const std::string& sceneName);
};
