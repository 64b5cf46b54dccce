/*
 * Runs every scene change as one coroutine behind the overlay. LoadNewScene starts it or holds the
 * request, LoadScene prepares the fight and loads the scene, and Complete hides the overlay or
 * goes on to the next switch. For a fight, the player is settled first, then the opponent, then
 * the opponent's look and the effect pools, since each step uses the ids fixed before it. The
 * switch_, target_ and held_ fields carry the state between calls, so at most one switch runs and
 * one waits.
 */
#include "flow/loading/LoadingScene.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/os/OS.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "fight/EffectPool.h"
#include "fight/PowerBoostController.h"
#include "flow/loading/FightEffectPreload.h"
#include "flow/loading/FighterDraw.h"
#include "flow/loading/GeneratedLookLoad.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/loading/PickSlot.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kBootWaitSeconds = 0.5f;
// Loading progress at which the new scene is allowed to activate.
constexpr float kActivationProgress = 0.9f;
constexpr int kTrainingOpponent = 72;
// A random opponent redrawn in versus never takes the random entry or the custom hero.
constexpr int kFirstRedrawId = 2;

}  // namespace

void LoadingScene::Awake() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) {
        engine::Log::Error("Loading overlay: its object has no opacity group; one is added");
        cgThis = gameObject->AddComponent<engine::CanvasGroup>();
    }
    ChooseLanguage();
    // An existing data hub means the game is already up. This overlay then registers at once, or
    // removes itself if another is registered, and skips the boot switch.
    if (ObjectPooling::THIS) {
        if (ObjectPooling::LoadingScene) {
            engine::Destroy(gameObject);
            return;
        }
        ObjectPooling::LoadingScene = this;
        engine::SceneManager::DontDestroyOnLoad(gameObject);
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(gameObject);
    if (lcTip) lcTip->SetTerm("TIP" + std::to_string(engine::Random::RangeInclusive(0, kTipCount - 1)));
    StartCoroutine(BootWait());
}

void LoadingScene::ChooseLanguage() {
    // Only the first run consults the system language: it stores 0 for Vietnamese and 1 for
    // anything else, and applies the choice.
    if (!engine::PlayerPrefs::HasKey(kLanguageKey)) {
        const bool vietnamese = engine::OS::GetSystemLanguage() == engine::SystemLanguage::Vietnamese;
        engine::PlayerPrefs::SetInt(kLanguageKey, vietnamese ? 0 : 1);
        setLanguage.language = vietnamese ? "Vietnamese" : "English";
        engine::PlayerPrefs::Save();
        setLanguage.ApplyLanguage();
        return;
    }
    // Later runs only name the stored choice; the localisation keeps what was applied.
    switch (engine::PlayerPrefs::GetInt(kLanguageKey, -1)) {
        case 0:
            setLanguage.language = "Vietnamese";
            break;
        case 1:
            setLanguage.language = "English";
            break;
        // An unknown stored number leaves the language name unchanged.
        default:
            break;
    }
}

engine::Routine LoadingScene::BootWait() {
    co_await engine::WaitForSeconds(kBootWaitSeconds);
    LoadNewScene(kHomeScene);
}

bool LoadingScene::IsLoading() const { return switch_ && engine::RoutineScheduler::IsRunning(switch_.id); }

void LoadingScene::LoadNewScene(const std::string& sceneName) {
    if (IsLoading()) {
        // Dropping a repeat of the running target leaves a held request in place.
        if (sceneName == target_) {
            engine::Log::Error("Scene switch to \"" + sceneName + "\" dropped: the switch to it already runs");
            return;
        }
        // While a switch to GamePlay runs, a first request for HomeScene is held and a second one
        // changes nothing. A request for a third scene would replace it and log the drop.
        if (held_ != sceneName) DropHeld(held_, "the switch to \"" + sceneName + "\" is asked for after it");
        held_ = sceneName;
        engine::Log::Info("Scene switch to \"" + sceneName + "\" held until the switch to \"" + target_ +
                          "\" completes");
        return;
    }
    target_ = sceneName;
    if (sliderProgress) sliderProgress->SetFillAmount(0);
    ShowOverlay(true);
    switch_ = StartCoroutine(LoadScene(sceneName));
}

void LoadingScene::ShowOverlay(bool shown) { cgThis->SetShown(shown); }

FightMode LoadingScene::CurrentFightMode() {
    if (::ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) return holder->fightMode;
    engine::Log::Error("Scene switch: no match-kind holder is registered; the fight has no mode");
    return FightMode::None;
}

// The name is taken by value because the coroutine outlives the call that starts it. Complete, for
// example, passes a local string that is gone before the first wait ends.
engine::Routine LoadingScene::LoadScene(std::string sceneName) {
    co_await engine::NextFrame();
    const bool toHome = sceneName == kHomeScene;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // The previous fight's arena goes on every switch, before a new fight loads its own.
    if (hub && hub->objCacheBg) {
        engine::Destroy(hub->objCacheBg.get());
        hub->objCacheBg.reset();
    }
    if (toHome && hub) {
        // The pool lets go of its instances before the unload, so that assets only they used can
        // be freed.
        if (hub->effectPool) hub->effectPool->ReleaseInstancePool();
        engine::SceneManager::UnloadUnusedAssets();
    }

    if (sceneName == kGamePlay && !hub) {
        engine::Log::Error("Scene switch: no data hub; the fight's fighters are not prepared");
    } else if (sceneName == kGamePlay) {
        hub->LoadBgInGame();
        const FightMode mode = CurrentFightMode();
        int pick = PickSlot::Read(*hub, mode);
        // These modes set their own opponent: fighter 72 for training and the tutorial, the round
        // 0 fighter for survival. The others use the id already in the hub.
        if (mode == FightMode::Training || mode == FightMode::Tutorial) hub->idNpcChoose = kTrainingOpponent;
        if (mode == FightMode::Survival) hub->idNpcChoose = hub->survivalData.GetIdCharacterWithRound(0);
        // The random and custom entries are placeholders resolved below, so they are exempt from
        // the record check.
        if (pick != PickSlot::kRandom && pick != PickSlot::kCustom && !hub->GetDataCollectElementById(pick)) {
            engine::Log::Error("Scene switch: the pick " + std::to_string(pick) +
                               " has no collection record; a random owned fighter fights");
            pick = PickSlot::kRandom;
        }

        int player = pick;
        // This test must come before the draw loop: without an owned fighter to find, the loop
        // would wait forever and the overlay would never close.
        if (pick == PickSlot::kRandom && !FighterDraw::CanDrawOwnedId(*hub, 1)) {
            engine::Log::Error("Scene switch: the collection holds no owned fighter to draw; fighter " +
                               std::to_string(PickSlot::kNoModeFighter) + " fights");
            player = PickSlot::kNoModeFighter;
        } else if (pick == PickSlot::kRandom) {
            // One try is made per frame, so unlucky draws spread over frames instead of blocking
            // one.
            for (;;) {
                if (const std::optional<int> drawn = FighterDraw::TryOwnedId(*hub, 1)) {
                    player = *drawn;
                    break;
                }
                co_await engine::NextFrame();
            }
        }
        if (player == PickSlot::kCustom) player = PickSlot::CustomHeroId(*hub);
        hub->idPlayerChoose = player;
        // The test reads pick, not player, since player no longer shows that a placeholder was
        // chosen. If a random pick drew fighter 14, the mode's slot now holds 14 and the next
        // fight in that mode starts from it.
        if (pick == PickSlot::kRandom || pick == PickSlot::kCustom) PickSlot::WriteBack(*hub, mode, player);

        int npc = hub->idNpcChoose;
        if (npc != PickSlot::kRandom && !hub->GetDataCollectElementById(npc)) {
            engine::Log::Error("Scene switch: the opponent " + std::to_string(npc) +
                               " has no collection record; a random owned opponent fights");
            npc = PickSlot::kRandom;
        }
        // As for the player, the loop below runs only when a draw can succeed.
        if (npc == PickSlot::kRandom && !FighterDraw::CanDrawOwnedAtIndex(*hub)) {
            engine::Log::Error("Scene switch: the collection holds no owned opponent to draw; fighter " +
                               std::to_string(PickSlot::kNoModeFighter) + " fights");
            npc = PickSlot::kNoModeFighter;
        } else if (npc == PickSlot::kRandom) {
            for (;;) {
                if (const std::optional<int> drawn = FighterDraw::TryOwnedAtIndex(*hub)) {
                    npc = *drawn;
                    break;
                }
                co_await engine::NextFrame();
            }
        } else if (mode == FightMode::VersusMode && npc == player &&
                   !FighterDraw::CanDrawOwnedId(*hub, kFirstRedrawId, player)) {
            engine::Log::Info("Scene switch: no other owned fighter; the versus match is a mirror match");
        } else if (mode == FightMode::VersusMode && npc == player) {
            // A failed try leaves npc equal to player, so one test covers both a miss and a
            // repeat. With player 7, a miss or a drawn 7 waits a frame, while a drawn 12 ends the
            // loop.
            for (;;) {
                if (const std::optional<int> drawn = FighterDraw::TryOwnedId(*hub, kFirstRedrawId)) npc = *drawn;
                if (npc != player) break;
                co_await engine::NextFrame();
            }
        }
        if (npc == PickSlot::kCustom) npc = PickSlot::CustomHeroId(*hub);
        hub->idNpcChoose = npc;

        // A generated custom opponent wears its look from its first frame: the fighters are
        // made once it is stored.
        if (const auto look = GeneratedLookLoad::Pending(*hub, mode, npc)) {
            auto stored = [look] { return look->isDone(); };
            // A load that is already done skips the wait.
            if (!stored()) co_await engine::WaitUntil(stored);
        }

        // Pooling comes after every draw and substitution, so it prepares the fighters that will
        // really appear.
        FightEffectPreload::Fill(*hub, player, npc, mode == FightMode::Survival);
    }

    if (toHome && hub) {
        engine::SceneManager::UnloadUnusedAssets();
        if (PowerBoostController* boost = ObjectPooling::PowerBoost.get()) boost->ResetBoost();
    }

    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(sceneName);
    // Activation is withheld until progress reaches 0.9. The loop then keeps running until the
    // operation reports that it is done.
    operation->allowSceneActivation = false;
    while (!operation->isDone()) {
        if (sliderProgress) sliderProgress->SetFillAmount(operation->progress());
        if (operation->progress() >= kActivationProgress) operation->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    Complete();
}

void LoadingScene::Complete() {
    // Clearing the handle makes IsLoading false although this coroutine is still finishing.
    // Otherwise the follow-up switch started below would be held or dropped as if one were still
    // running.
    switch_ = {};
    // Emptying held_ here keeps the same request from running again after the next switch.
    const std::string next = std::exchange(held_, std::string());
    if (isFirstStartLoadingGame) {
        isFirstStartLoadingGame = false;
        // Another overlay may have registered while this one booted; the registered one stays and
        // this one goes.
        if (ObjectPooling::LoadingScene && ObjectPooling::LoadingScene.get() != this) {
            DropHeld(next, "a second loading overlay removes itself");
            engine::Destroy(gameObject);
            return;
        }
        ObjectPooling::LoadingScene = this;
        // Without the tutorial key the first switch leads into the tutorial fight, which takes
        // precedence over a held request.
        if (!engine::PlayerPrefs::HasKey(kTutorialKey)) {
            if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
                DropHeld(next, "the tutorial fight starts");
                // The overlay stays up until the tutorial fight's own switch completes.
                hub->LoadTutorial();
                return;
            }
            engine::Log::Error("First scene switch: no data hub to start the tutorial; the home screen is shown");
        }
    }
    if (!next.empty()) {
        // The overlay stays up for the held switch.
        LoadNewScene(next);
        return;
    }
    // Reached only when no further switch follows, so the overlay does not flicker between two.
    ShowOverlay(false);
}

void LoadingScene::DropHeld(const std::string& scene, const std::string& why) {
    // An empty name means nothing was held, so callers need no check of their own.
    if (!scene.empty()) engine::Log::Error("Scene switch to \"" + scene + "\" dropped: " + why);
}
