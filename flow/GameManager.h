#pragma once

#include <memory>
#include <string>

#include "core/records/ElementDataCharacter.h"
#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class CinematicCamera;
class Image;
class MultiTargetCamera;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ControllerPhaseTutorial;
class PlayerUIInfor;
class WinLoseVersusController;
class WinLoseBossHunController;
class WinLosePVP;
class WinLoseStory;
class WinLoseTourament;
class WinLoseTutorial;
class WinLoseSurvivalController;

// The match controller of the fight scene: creates both fighters from their templates,
// fills the top bar, runs the story dialogue or the tutorial, the intro and the round
// timer, and hands the end of the fight to the result screen of the current mode.
// A fight binds its two fighters only once both exist; a fighter template that cannot be
// instantiated sends the player home. The round timer stands still from the player's
// knock-out until a revive (or for good).
class GameManager : public engine::Component {
public:
    static constexpr float kRoundSeconds = 210;
    static constexpr float kIntroSeconds = 1.8f;
    static constexpr float kTimeOutDamage = 100000;

    static engine::Ref<GameManager> THIS;

    engine::GameObject* objLockController = nullptr;
    engine::Transform* startTranformPlayer = nullptr;
    engine::Transform* startTranformNpc = nullptr;
    engine::AssetReference objNpcTutorial;
    ControllerPhaseTutorial* controllerPhaseTutorial = nullptr;
    engine::Image* imgAvaPlayer = nullptr;
    engine::Image* imgAvaNpc = nullptr;
    engine::Ref<engine::GameObject> objPlayer;
    engine::Ref<engine::GameObject> objNPC;

    static engine::Ref<::WinLoseVersusController> WinLoseVersus;
    static engine::Ref<::WinLoseBossHunController> WinLoseBossHun;
    static engine::Ref<::WinLosePVP> WinLosePVP;
    static engine::Ref<::WinLoseStory> WinLoseStory;
    static engine::Ref<::WinLoseTourament> WinLoseTourament;
    static engine::Ref<::WinLoseTutorial> WinLoseTutorial;
    static engine::Ref<::WinLoseSurvivalController> WinLoseSurvival;

    engine::Ref<engine::CinematicCamera> cameraCinematics;
    engine::MultiTargetCamera* multiTargetCamera = nullptr;
    PlayerUIInfor* playerUIInfor = nullptr;
    engine::SkeletonGraphic* skeletonStartGame = nullptr;
    engine::SkeletonGraphic* skeletonKo_Effect = nullptr;
    float timeEndInRound = 0;
    float healthPlayerStart = 0;
    engine::Text* txtPlayerName = nullptr;
    engine::Text* txtNpcName = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtSurvivalRound = nullptr;
    engine::GameObject* objTime = nullptr;
    engine::Coroutine corountineTime;
    std::string stringBuilder;
    engine::WaitForSeconds waitOneSec{1};
    bool isEndgame = false;
    int idPlayer = 0;
    engine::GameObject* objSkeletonTranformPlayer = nullptr;
    engine::GameObject* objSkeletonTranformNPC = nullptr;
    ElementDataCharacter elementDataPlayer;
    ElementDataCharacter elementDataNpc;
    engine::Color startColorText{1, 1, 1, 0};
    engine::Text* txtNotEnoughMana = nullptr;
    engine::CanvasGroup* cgCollected = nullptr;
    engine::Text* txtResourcesCollected = nullptr;
    int goldCollected = 0;
    int gemCollected = 0;
    int mission0 = 1;
    int mission1 = 0;
    int mission2 = 0;

    // Creation: registration, the start event and quests, then the fighters' set-up.
    void Awake() override;
    void OnDestroy() override;
    // Lets a held round timer go on once the player has been revived.
    void Update() override;

    void RealStartGame();
    // The story dialogue's opening lines have closed.
    void StartStoryGame();
    // The tutorial's guided part is over: the free fight.
    void ShowFightTutorial();
    void CinematicFinish();

    // Called by the fighters.
    virtual void ShowKoEffect();
    virtual void GameWin();
    virtual void GameLose();
    virtual void ShowNotEnoughMana();

    void CheckStarCollect();
    void StoryShowEndConversation();
    void LoadScenePlay();
    void SetInforNPCSurvival();
    void ShowCollectedSurvival();
    void QuitGame();

    // The round timer from this many seconds; the routine shows the time each second.
    engine::Routine IeShowTime(float time);
    bool isTimerRunning() const { return timerRunning_; }
    bool isTimerHeld() const { return timerHeld_; }

private:
    void LogStartAndQuests();
    engine::Routine IeStartTime();
    engine::Routine StartGame();
    engine::Routine IeWaitShowFight();
    // rest: what was left of the interrupted second when a held timer goes on; 0 for none.
    engine::Routine RunTimer(float time, float rest);
    // False when the timer ends after this step.
    bool TimerStepGoesOn(float time);
    void WriteTime(float time);
    void StartTimer(float time, float rest);
    void StopTimer();
    void HoldTimer();
    void ResumeTimer();

    void ReadPlayerSlot();
    void FillTopBar();
    void RequestFighters();
    void RequestFighter(bool isPlayer, const std::string& key);
    void PlaceFighter(engine::GameObject* fighter, engine::Transform* start, float influence);
    void OnFighterLoaded(bool isPlayer, engine::AsyncOperation& operation);
    // what: the template that failed, for the log.
    void TemplateFailed(const std::string& what);
    bool BothFightersReady() const;
    void BindFighters();
    void ShowIntro();
    void ShowNpcCreep(int id);

    int cinematicListener_ = 0;
    bool templateFailed_ = false;
    bool timerRunning_ = false;
    bool timerHeld_ = false;
    float timerValue_ = 0;      // the time shown by the current step
    float timerStepStart_ = 0;  // game time at which the current step's second began
    float heldAt_ = 0;
    float heldRest_ = 0;
    std::shared_ptr<engine::AsyncResult<engine::GameObject*>> playerRequest_;
    std::shared_ptr<engine::AsyncResult<engine::GameObject*>> npcRequest_;
    std::string playerKey_;
    std::string npcKey_;
};
