#pragma once

#include <string>

#include "core/records/FightMode.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "flow/loading/LanguageSetter.h"

namespace engine {
class CanvasGroup;
class Image;
class Localize;
class Text;
}  // namespace engine

// The loading overlay: the one way the game changes scenes. On a fresh boot it sets the
// frame rate, names the interface language, shows a tip and switches to the home screen
// half a second later; it registers in ObjectPooling::LoadingScene once that first switch
// completes. Its object lives across scenes.
class LoadingScene : public engine::Component {
public:
    inline static const std::string kHomeScene = "HomeScene";
    inline static const std::string kGamePlay = "GamePlay";
    inline static const std::string kLanguageKey = "YourLanguage";
    inline static const std::string kTutorialKey = "Tutorial";
    static constexpr int kTipCount = 21;  // terms "TIP0" to "TIP20"

    // Set by the overlay's creator before it wakes.
    engine::Text* txtTip = nullptr;  // shows the term of lcTip
    engine::Localize* lcTip = nullptr;
    engine::Image* sliderProgress = nullptr;
    // Taken from the overlay's own object when it wakes.
    engine::CanvasGroup* cgThis = nullptr;
    bool isFirstStartLoadingGame = true;
    LanguageSetter setLanguage;

    void Awake() override;

    // Covers the screen, prepares the fight when the target is "GamePlay" and loads the
    // scene behind a progress bar. A call for another scene while a switch runs is held and
    // runs as soon as that switch completes (a later call replaces a held one); a call for
    // the scene already being switched to is dropped. Both drops are logged as errors.
    void LoadNewScene(const std::string& sceneName);
    // A switch runs, up to the start of its completion step.
    bool IsLoading() const;
    // The scene of the switch held for after the running one; empty for none.
    const std::string& heldScene() const { return held_; }

private:
    void ChooseLanguage();
    void ShowOverlay(bool shown);
    static FightMode CurrentFightMode();
    engine::Routine BootWait();
    engine::Routine LoadScene(std::string sceneName);
    void Complete();
    void DropHeld(const std::string& scene, const std::string& why);

    engine::Coroutine switch_;
    std::string target_;
    std::string held_;
};
