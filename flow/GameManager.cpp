/*
 * Runs one fight from the loading of both fighters to the hand-over to a result screen. Awake
 * starts IeStartTime, which fills the top bar, requests the fighters and leads into StartGame, or
 * leaves the start to the tutorial or a story conversation. StartGame binds the fighters to each
 * other and, in the timed modes, starts the round timer, whose coroutine shares its state with
 * HoldTimer, ResumeTimer and Update. GameLose and GameWin then choose what follows by fight mode,
 * mostly through the static slots of the result screens.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/records/TypeInterstitial.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/i18n/TextFormat.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "fight/BaseController.h"
#include "fight/FightServices.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "fight/PlayerUIInfor.h"
#include "flow/SoundManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/loading/PickSlot.h"
#include "modes/bosshunt/WinLoseBossHunController.h"
#include "modes/pvp/WinLosePVP.h"
#include "modes/story/StoryConversation.h"
#include "modes/story/WinLoseStory.h"
#include "modes/survival/WinLoseSurvivalController.h"
#include "modes/tournament/WinLoseTourament.h"
#include "modes/tutorial/ControllerPhaseTutorial.h"
#include "modes/tutorial/TutorialController.h"
#include "modes/tutorial/WinLoseTutorial.h"
#include "modes/versus/WinLoseVersusController.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsLogEvent.h"

// A slot may be empty: GameLose and GameWin test the one for the current mode first, and an empty
// slot simply shows no screen.
engine::Ref<GameManager> GameManager::THIS;
engine::Ref<WinLoseVersusController> GameManager::WinLoseVersus;
engine::Ref<WinLoseBossHunController> GameManager::WinLoseBossHun;
engine::Ref<WinLosePVP> GameManager::WinLosePVP;
engine::Ref<WinLoseStory> GameManager::WinLoseStory;
engine::Ref<WinLoseTourament> GameManager::WinLoseTourament;
engine::Ref<WinLoseTutorial> GameManager::WinLoseTutorial;
engine::Ref<WinLoseSurvivalController> GameManager::WinLoseSurvival;

// Statics outlive the objects of a scene, so the hook empties all eight slots; a slot added above
// needs its line here too.
ENGINE_RESET_HOOK(GameManager_slots, [] {
    GameManager::THIS.reset();
    GameManager::WinLoseVersus.reset();
    GameManager::WinLoseBossHun.reset();
    GameManager::WinLosePVP.reset();
    GameManager::WinLoseStory.reset();
    GameManager::WinLoseTourament.reset();
    GameManager::WinLoseTutorial.reset();
    GameManager::WinLoseSurvival.reset();
});

namespace {

using Mode = FightMode;

// Ids fall into three ranges: 12 is a roster fighter, 190 a custom hero and 205 a campaign creep.
// The custom range therefore runs from 189 to 198.
constexpr int kLastRosterId = 188;     // above: the custom hero classes
constexpr int kFirstCampaignId = 199;  // from here: campaign creeps and elites
constexpr int kCustomAvatarId = 1;
// Campaign creeps show a black avatar until their own portrait has loaded.
const std::string kBlackAvatar = "sprBlack";

BaseController* FighterOf(engine::GameObject* object) {
    return object ? object->GetComponent<BaseController>() : nullptr;
}

std::string StatsName(ObjectPooling& hub, int id) {
    if (auto stats = hub.dataCharacter.GetPrivateData(id)) return stats->strName;
    engine::Log::Error("Fight: no stats record for fighter " + std::to_string(id));
    return {};
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetSprite(engine::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

// ---- Creation and set-up ----

void GameManager::Awake() {
    engine::PlayerPrefs::SetInt("FIRST_TIME_PLAY", 1);
    stringBuilder.reserve(20);
    // A second manager removes its own component and returns before the quests are counted and the
    // fighters requested, so the first one stays in charge.
    if (THIS && THIS.get() != this) {
        engine::Destroy(this);
        return;
    }
    THIS = this;
    LogStartAndQuests();
    StartCoroutine(IeStartTime());
    if (engine::CinematicCamera* cinematic = cameraCinematics.get()) {
        // The listener captures this without owning it, so OnDestroy has to take it out again by
        // the number kept here.
        cinematicListener_ = cinematic->AddFinishedListener([this] { CinematicFinish(); });
    }
}

void GameManager::OnDestroy() {
    if (engine::CinematicCamera* cinematic = cameraCinematics.get(); cinematic && cinematicListener_ != 0) {
        cinematic->RemoveFinishedListener(cinematicListener_);
    }
}

// Counts one join for the mode's quest, and in Versus and Survival for an achievement as well,
// then sends the start event. This happens when the fight is set up, so a fight given up early
// counts too.
void GameManager::LogStartAndQuests() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Fight: no data hub; no quest progress and no start event");
        return;
    }
    auto quest = [hub](QuestAchievementEnum id) { hub->questData.SetProgress(id, 1, false); };
    auto achievement = [hub](QuestAchievementEnum id) { hub->achievementData.SetProgress(id, 1, false); };
    const Mode mode = FightServices::FightMode();
    switch (mode) {
        case Mode::StoryMode:
            quest(QuestAchievementEnum::QuestStory1Time);
            break;
        case Mode::VersusMode:
            quest(QuestAchievementEnum::QuestVersus1Time);
            achievement(QuestAchievementEnum::AchieVersus10Time);
            break;
        case Mode::Tourament:
            quest(QuestAchievementEnum::QuestJoinTournament);
            break;
        case Mode::BossHun:
            quest(QuestAchievementEnum::QuestBossHunt1Time);
            break;
        case Mode::Survival:
            quest(QuestAchievementEnum::QuestSurvival1Time);
            achievement(QuestAchievementEnum::AchieSurvival10Time);
            break;
        case Mode::Training:
        case Mode::Tutorial:
        case Mode::FakeAIReal:
        case Mode::None:
            break;
    }
    const std::string event = AnalyticsEvents::MatchStart(
        mode, {hub->storyData.currentMapOpen, hub->UserEmpty.versusMode, hub->touramentData.currentDifficult});
    if (event.empty()) return;
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(event);
}

// The order of the first calls matters: ReadPlayerSlot sets idPlayer, FillTopBar uses it to copy
// the player's record, and RequestFighters builds the template keys from the copied records. Three
// ways lead out: the tutorial takes over, a story conversation comes first, or StartGame runs
// directly.
engine::Routine GameManager::IeStartTime() {
    if (SoundManager* sound = ObjectPooling::SoundManager.get(); sound && sound->bgSound) sound->bgSound->Stop();
    SetShown(objSkeletonTranformPlayer, false);
    SetShown(objSkeletonTranformNPC, false);
    ReadPlayerSlot();
    FillTopBar();
    RequestFighters();
    co_await engine::NextFrame();

    const Mode mode = FightServices::FightMode();
    auto bothReady = [this] { return BothFightersReady(); };
    if (mode == Mode::Tutorial) {
        auto tutorialReady = [] { return static_cast<bool>(TutorialController::THIS); };
        if (!tutorialReady()) co_await engine::WaitUntil(tutorialReady);
        if (!bothReady()) co_await engine::WaitUntil(bothReady);
        // Bound before the tutorial starts, since its guided part may end at once.
        BindFighters();
        if (engine::CinematicCamera* cinematic = cameraCinematics.get()) cinematic->SetEnabled(true);
        TutorialController::THIS->StartTutorial();
        co_return;
    }
    if (elementDataPlayer.tranformState == TranformState::CanNotTranform && playerUIInfor) {
        playerUIInfor->DisableTranformBtn();
    }
    if (mode == Mode::StoryMode) {
        auto dialogueReady = [] { return static_cast<bool>(StoryConversation::THIS); };
        if (!dialogueReady()) co_await engine::WaitUntil(dialogueReady);
        // With an opening conversation this coroutine ends without starting the fight; StartGame
        // is then reached through StartStoryGame or RealStartGame.
        if (StoryConversation::THIS->IsHaveStartConversation()) {
            StoryConversation::THIS->CheckStartConversation();
            co_return;
        }
    }
    StartCoroutine(StartGame());
}

void GameManager::ReadPlayerSlot() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const Mode mode = FightServices::FightMode();
    // The scene switch has resolved the mode's pick (a random or custom pick, a story pick no
    // longer owned) into the hub's player id; testing the slot again would undo it.
    idPlayer = hub ? hub->idPlayerChoose : PickSlot::kNoModeFighter;
    if (mode == Mode::Training || mode == Mode::Tutorial || mode == Mode::Survival) {
        if (txtTime) SetShown(txtTime->gameObject, false);
    }
    if (mode == Mode::Survival && txtSurvivalRound) {
        SetShown(txtSurvivalRound->gameObject, true);
        txtSurvivalRound->text = "Round:" + std::to_string((hub ? hub->UserEmpty.roundSurvival : 0) + 1);
    }
}

void GameManager::FillTopBar() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    if (const ElementDataCharacter* record = hub->GetDataCollectElementById(idPlayer)) {
        // RequestFighters later builds the template key from this copy; when the record is
        // missing, the field keeps the values it had and the key comes from them.
        elementDataPlayer = *record;
    } else {
        engine::Log::Error("Fight: no collection record for the player's fighter " + std::to_string(idPlayer));
    }
    const std::string customName = hub->UserEmpty.strCustomName.value_or("");
    if (idPlayer > kLastRosterId) {
        SetText(txtPlayerName, customName);
        SetSprite(imgAvaPlayer, hub->GetAvatarById(kCustomAvatarId));
    } else {
        SetText(txtPlayerName, StatsName(*hub, idPlayer));
        SetSprite(imgAvaPlayer, hub->GetAvatarById(idPlayer));
    }

    const int idNpc = hub->idNpcChoose;
    if (const ElementDataCharacter* record = hub->GetDataCollectElementById(idNpc)) {
        elementDataNpc = *record;
    } else {
        engine::Log::Error("Fight: no collection record for the opponent " + std::to_string(idNpc));
    }
    // The upper limit is needed so that a campaign id is not taken for a custom hero: 190 gets the
    // custom name and avatar, 12 its own, and 205 goes to ShowNpcCreep.
    if (idNpc < kFirstCampaignId && idNpc > kLastRosterId) {
        SetText(txtNpcName, customName);
        SetSprite(imgAvaNpc, hub->GetAvatarById(kCustomAvatarId));
    } else if (idNpc < kFirstCampaignId) {
        SetText(txtNpcName, StatsName(*hub, idNpc));
        SetSprite(imgAvaNpc, hub->GetAvatarById(idNpc));
    } else {
        ShowNpcCreep(idNpc);
    }
}

void GameManager::ShowNpcCreep(int id) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const CreepInfor* creep = hub ? hub->creepData.GetInforCreep(static_cast<CharacterID>(id)) : nullptr;
    if (!creep) {
        engine::Log::Error("Fight: no creep record for opponent " + std::to_string(id));
        return;
    }
    SetText(txtNpcName, creep->creepName);
    SetSprite(imgAvaNpc, kBlackAvatar);
    // The portrait arrives on a later frame, as a loaded picture would.
    engine::Ref<engine::Image> avatar = imgAvaNpc;
    std::string picture = creep->sprCreep;
    engine::Assets::CompleteLater([avatar, picture] {
        if (engine::Image* image = avatar.get()) image->sprite = picture;
    });
}

void GameManager::RequestFighters() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        TemplateFailed("fighters (no data hub)");
        return;
    }
    // The key uses the number of the record's normal form, not idPlayer itself, so an id whose
    // record names another normal form loads that form's template.
    RequestFighter(true, "Player/" + std::to_string(static_cast<int>(elementDataPlayer.normalFormName)));
    const Mode mode = FightServices::FightMode();
    if (mode == Mode::Tutorial) {
        engine::GameObject* tutorial = objNpcTutorial.Instantiate();
        if (!tutorial || !FighterOf(tutorial)) {
            if (tutorial) engine::Destroy(tutorial);
            TemplateFailed("template \"" + objNpcTutorial.key() + "\"");
            return;
        }
        controllerPhaseTutorial = tutorial->GetComponent<ControllerPhaseTutorial>();
        objNPC = tutorial;
        PlaceFighter(tutorial, startTranformNpc, 0.7f);
        return;
    }
    const int idNpc = hub->idNpcChoose;
    // Campaign ids, and opponents in Story and BossHun, are loaded by their own id: 205 gives
    // Npc/205. Elsewhere the normal form's number names the template.
    const bool ownId = idNpc >= kFirstCampaignId || mode == Mode::StoryMode || mode == Mode::BossHun;
    RequestFighter(false, "Npc/" + std::to_string(ownId ? idNpc : static_cast<int>(elementDataNpc.normalFormName)));
}

void GameManager::RequestFighter(bool isPlayer, const std::string& key) {
    auto& request = isPlayer ? playerRequest_ : npcRequest_;
    (isPlayer ? playerKey_ : npcKey_) = key;
    // Stored before the callback is attached, because OnFighterLoaded compares the finished
    // operation with this slot.
    request = engine::Assets::InstantiateAsync(key);
    engine::Ref<GameManager> self = this;
    request->completed = [self, isPlayer](engine::AsyncOperation& operation) {
        if (GameManager* manager = self.get()) {
            manager->OnFighterLoaded(isPlayer, operation);
            return;
        }
        // The fight scene is gone: a late fighter has nowhere to go.
        auto& done = static_cast<engine::AsyncResult<engine::GameObject*>&>(operation);
        if (done.result) engine::Destroy(done.result);
    };
    if (request->isDone()) OnFighterLoaded(isPlayer, *request);
}

void GameManager::OnFighterLoaded(bool isPlayer, engine::AsyncOperation& operation) {
    auto& request = isPlayer ? playerRequest_ : npcRequest_;
    // Accepts just the operation this side is waiting for; one that was replaced or already
    // handled is dropped, so a fighter is not placed twice.
    if (!request || request.get() != &operation) return;
    engine::GameObject* instance = request->result;
    request.reset();
    // A template without a BaseController counts as a failed load, because the fight could neither
    // bind nor freeze it.
    if (!operation.succeeded() || !instance || !FighterOf(instance)) {
        if (instance) engine::Destroy(instance);
        TemplateFailed("template \"" + (isPlayer ? playerKey_ : npcKey_) + "\"");
        return;
    }
    // The other side has already failed and the scene is being left, so a fighter that still
    // arrives is removed instead of placed.
    if (templateFailed_) {
        engine::Destroy(instance);
        return;
    }
    if (isPlayer) {
        objPlayer = instance;
        PlaceFighter(instance, startTranformPlayer, 1);
        // The skill buttons need the loaded fighter's abilities and mana, so they are set here
        // rather than in FillTopBar, which runs before the load.
        if (auto* player = instance->GetComponent<PlayerController>(); player && playerUIInfor) {
            SkillReadiness readiness;
            readiness.canShoot = player->CanShoot();
            readiness.canDash = player->CanDash();
            readiness.canUltilmate = player->CanUltilmate();
            readiness.canAnotherSkill = player->CanAnotherSkill();
            readiness.canTranformerSkill = player->CanTranformerSkill();
            readiness.currentManaShoot = player->CurrentManaShoot();
            playerUIInfor->CheckSkillUI(readiness);
        }
    } else {
        objNPC = instance;
        PlaceFighter(instance, startTranformNpc, 0.7f);
    }
}

void GameManager::PlaceFighter(engine::GameObject* fighter, engine::Transform* start, float influence) {
    // Placed before it is activated, so that it does not appear somewhere else first; without a
    // start point it stays where the template put it.
    if (start) fighter->transform->SetPosition(start->position());
    fighter->SetActive(true);
    if (BaseController* base = FighterOf(fighter)) base->isFreezeeControll = true;
    if (multiTargetCamera) multiTargetCamera->AddCameraTarget(fighter->transform, influence, influence);
}

// Ends the set-up after a failed load. The first call does the work and later ones return, since
// both sides can fail. Stopping the coroutines matters most: IeStartTime or StartGame would
// otherwise wait without end for a fighter that does not come.
void GameManager::TemplateFailed(const std::string& what) {
    if (templateFailed_) return;
    templateFailed_ = true;
    engine::Log::Error("Fight: the " + what + " could not be instantiated; back to the home screen");
    StopAllCoroutines();
    timerRunning_ = false;
    if (BaseController* player = FighterOf(objPlayer.get())) player->isFreezeeControll = true;
    if (BaseController* npc = FighterOf(objNPC.get())) npc->isFreezeeControll = true;
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}

bool GameManager::BothFightersReady() const { return FighterOf(objPlayer.get()) && FighterOf(objNPC.get()); }

void GameManager::BindFighters() {
    BaseController* player = FighterOf(objPlayer.get());
    BaseController* npc = FighterOf(objNPC.get());
    if (!player || !npc) {
        engine::Log::Error("Fight: binding without both fighters");
        return;
    }
    // Two fighters with the same normal form count as a mirror match, and both are told so.
    const bool mirror = elementDataPlayer.normalFormName == elementDataNpc.normalFormName;
    player->SetTargetTranform(npc->transform, mirror);
    npc->SetTargetTranform(player->transform, mirror);
}

void GameManager::ShowIntro() {
    if (skeletonStartGame) {
        SetShown(skeletonStartGame->gameObject, true);
        skeletonStartGame->state().SetAnimation(0, "ReadyFight", false);
    }
    SoundManager::PlayRegisteredFX(&SoundManager::FightStorySound);
}

void GameManager::RealStartGame() { StartCoroutine(StartGame()); }

// The fight's start shows the intro, once.
void GameManager::StartStoryGame() { StartCoroutine(StartGame()); }

// The intro plays first and covers part of the loading time; the wait for the fighters comes after
// it, so a slow load lengthens the start instead of binding a missing fighter.
engine::Routine GameManager::StartGame() {
    const Mode mode = FightServices::FightMode();
    if (objTime) SetShown(objTime, mode != Mode::FakeAIReal);
    ShowIntro();
    co_await engine::WaitForSeconds(kIntroSeconds);
    auto bothReady = [this] { return BothFightersReady(); };
    if (!bothReady()) co_await engine::WaitUntil(bothReady);
    BindFighters();
    if (engine::CinematicCamera* cinematic = cameraCinematics.get()) cinematic->SetEnabled(true);
    if (SoundManager* sound = ObjectPooling::SoundManager.get()) {
        sound->PlaySoundBG(sound->audioBgGame[static_cast<size_t>(engine::Random::Range(0, 3))], true);
    }
    // Training, Tutorial, FakeAIReal and Survival run without a round clock, so for them
    // timeEndInRound is not set here.
    if (mode != Mode::Training && mode != Mode::Tutorial && mode != Mode::FakeAIReal && mode != Mode::Survival) {
        isEndgame = false;
        // CheckStarCollect later works out the time left from this moment, and ResumeTimer moves
        // it later by the length of a pause.
        timeEndInRound = engine::Time::time() + kRoundSeconds;
        StartTimer(kRoundSeconds, 0);
    }
    if (BaseController* player = FighterOf(objPlayer.get())) healthPlayerStart = player->currentHealth;
    if (skeletonStartGame) SetShown(skeletonStartGame->gameObject, false);
    SetShown(objLockController, false);
}

void GameManager::ShowFightTutorial() { StartCoroutine(IeWaitShowFight()); }

engine::Routine GameManager::IeWaitShowFight() {
    // Held as references because the wait below may outlast the fighters; both are tested again
    // before their restart.
    const engine::Ref<PlayerController> player = objPlayer ? objPlayer->GetComponent<PlayerController>() : nullptr;
    const engine::Ref<NPCController> npc = objNPC ? objNPC->GetComponent<NPCController>() : nullptr;
    if (player) player->BeforeCompleteTut(startTranformPlayer ? startTranformPlayer->position() : engine::Vector3{});
    if (npc) npc->BeforeCompleteTut(startTranformNpc ? startTranformNpc->position() : engine::Vector3{});
    ShowIntro();
    co_await engine::WaitForSeconds(kIntroSeconds);
    if (TutorialController* tutorial = TutorialController::THIS.get()) tutorial->ClickNoSkip();
    if (player) player->ReStartTutorial();
    if (npc) npc->RestartTutorial();
    if (skeletonStartGame) SetShown(skeletonStartGame->gameObject, false);
}

void GameManager::CinematicFinish() {
    engine::CinematicCamera* cinematic = cameraCinematics.get();
    if (!cinematic || !cinematic->hasTargets()) return;
    cinematic->Stop();
    cinematic->RemoveAllCinematicTargets();
}

// ---- Round timer ----

engine::Routine GameManager::IeShowTime(float time) { return RunTimer(time, 0); }

// Counts down in steps of one second. RunTimer(60, 0) writes 0:59 at once and 0:00 after 59
// seconds, and the round ends one second later, 60 seconds in total. A rest above 0 first finishes
// a second that HoldTimer cut, without writing the time anew.
engine::Routine GameManager::RunTimer(float time, float rest) {
    timerRunning_ = true;
    if (rest > 0) {
        timerValue_ = time;
        // The step is dated back to when it would have begun without the pause: a rest of 0.7 puts
        // its start 0.3 seconds ago, so a second hold inside this step computes the right
        // remainder.
        timerStepStart_ = engine::Time::time() - (1 - rest);
        co_await engine::WaitForSeconds(rest);
        if (!TimerStepGoesOn(time)) co_return;
    }
    while (true) {
        time -= 1;
        WriteTime(time);
        timerValue_ = time;
        timerStepStart_ = engine::Time::time();
        co_await waitOneSec;
        if (!TimerStepGoesOn(time)) co_return;
    }
}

// Decides after each step whether the countdown continues. Above 0 it does unless the round is
// over; at 0 the round ends and the player takes kTimeOutDamage, so running out of time counts
// against the player and not the opponent.
bool GameManager::TimerStepGoesOn(float time) {
    if (time > 0) {
        if (!isEndgame) return true;
        timerRunning_ = false;
        return false;
    }
    timerRunning_ = false;
    if (isEndgame) return false;
    // Set before the hit, so whatever the hit sets off already finds the round over, and Update
    // does not resume the timer.
    isEndgame = true;
    if (PlayerController* player = PlayerController::THIS.get()) {
        player->GetHit(kTimeOutDamage, false, false, 0, true);
    } else if (BaseController* fighter = FighterOf(objPlayer.get())) {
        fighter->GetHit(kTimeOutDamage, false, false, 0, true);
    }
    return false;
}

void GameManager::WriteTime(float time) {
    // The clamp keeps the display from going below 0:00; 125 is shown as 2:05.
    const float whole = std::max(time, 0.0f);
    stringBuilder = engine::TextFormat::FormatComposite("{0:0}:{1:00}", static_cast<int>(whole / 60),
                                                        static_cast<int>(std::fmod(whole, 60.0f)));
    if (txtTime) txtTime->text = stringBuilder;
}

void GameManager::StartTimer(float time, float rest) {
    // An earlier countdown is stopped first; two at once would both write the label and the shared
    // step values.
    StopTimer();
    corountineTime = StartCoroutine(RunTimer(time, rest));
}

void GameManager::StopTimer() {
    if (corountineTime) StopCoroutine(corountineTime);
    corountineTime = {};
    timerRunning_ = false;
}

// Freezes the countdown in the middle of a second. If the step began at 10.0 and the hold comes at
// 10.3, heldRest_ becomes 0.7, which ResumeTimer hands back to RunTimer. A second hold is ignored,
// as it would overwrite heldAt_ and the remainder.
void GameManager::HoldTimer() {
    if (!timerRunning_ || timerHeld_) return;
    const float now = engine::Time::time();
    heldAt_ = now;
    heldRest_ = std::clamp(1 - (now - timerStepStart_), 0.0f, 1.0f);
    const float shown = timerValue_;
    StopTimer();
    timerValue_ = shown;
    timerHeld_ = true;
}

void GameManager::ResumeTimer() {
    timerHeld_ = false;
    // The end moves by the length of the pause, so time spent held costs no star: held at 10.3 and
    // resumed at 15.3 adds 5 seconds.
    timeEndInRound += engine::Time::time() - heldAt_;
    // A step cut at its very end goes on with the next second at once.
    if (heldRest_ <= 0) {
        StartTimer(timerValue_, 0);
        return;
    }
    StartTimer(timerValue_, heldRest_);
}

// A held timer is resumed by polling: once the player is alive and has health again, the countdown
// goes on. The code that revives the fighter therefore need not call the timer.
void GameManager::Update() {
    if (!timerHeld_ || isEndgame) return;
    BaseController* player = FighterOf(objPlayer.get());
    if (player && !player->isDead && player->currentHealth > 0) ResumeTimer();
}

// ---- Knock-out and result ----

void GameManager::ShowKoEffect() {
    BaseController* player = FighterOf(objPlayer.get());
    // The clock is held for the player's death alone, as the fight can go on after a revival; on a
    // win GameWin stops it for good.
    if (player && player->isDead) HoldTimer();
    SoundManager::PlayRegisteredFX(&SoundManager::koSound);
    if (skeletonKo_Effect) {
        SetShown(skeletonKo_Effect->gameObject, true);
        skeletonKo_Effect->state().SetAnimation(0, "animation", false);
    }
}

// The timer is not stopped here, unlike in GameWin, so a hold made by ShowKoEffect stays in place
// and Update can resume it if the player comes back.
void GameManager::GameLose() {
    ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    switch (FightServices::FightMode()) {
        case Mode::StoryMode:
            if (WinLoseStory) WinLoseStory->ShowFirstDie();
            break;
        case Mode::VersusMode:
            if (holder) holder->SetWinVersusMode(false, !holder->isFirstDiePlayer);
            break;
        case Mode::Tourament:
            if (WinLoseTourament) WinLoseTourament->ShowFirstDie();
            break;
        case Mode::Tutorial:
            if (WinLoseTutorial) WinLoseTutorial->ShowLose();
            break;
        case Mode::FakeAIReal:
            if (WinLosePVP) WinLosePVP->ShowLose();
            break;
        case Mode::BossHun:
            if (WinLoseBossHun) WinLoseBossHun->ShowLose();
            break;
        case Mode::Survival:
            if (WinLoseSurvival) WinLoseSurvival->ShowLose();
            break;
        case Mode::Training:
        case Mode::None:
            break;
    }
}

void GameManager::GameWin() {
    StopTimer();
    // Cleared as well, or Update would start the timer again for a living player after the win.
    timerHeld_ = false;
    ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    switch (FightServices::FightMode()) {
        case Mode::StoryMode:
            // The stars are settled before a closing conversation, since the time left goes on
            // shrinking while it is shown.
            CheckStarCollect();
            if (StoryConversation::THIS && StoryConversation::THIS->IsHaveEndConversation()) {
                StoryConversation::THIS->CheckEndConversation();
            } else {
                StoryShowEndConversation();
            }
            break;
        case Mode::VersusMode:
            if (holder) holder->SetWinVersusMode(true, false);
            break;
        case Mode::Tourament:
            if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->touramentData.SetWinLose(true);
            LoadScenePlay();
            break;
        case Mode::Tutorial:
            if (WinLoseTutorial) WinLoseTutorial->ShowWin();
            break;
        case Mode::FakeAIReal:
            if (WinLosePVP) WinLosePVP->ShowWin();
            break;
        case Mode::BossHun:
            if (WinLoseBossHun) WinLoseBossHun->ShowBossClear();
            break;
        case Mode::Training:
        case Mode::Survival:
        case Mode::None:
            break;
    }
}

// Settles two of the three stars. A star earned in an earlier fight stays earned; otherwise
// mission1 needs 30 seconds left and mission2 more than half the starting health. With the end at
// 90, a win at 55 leaves 35 and earns mission1, while a win at 65 leaves 25 and does not. Exactly
// half the health is not enough. mission0 is not touched here.
void GameManager::CheckStarCollect() {
    std::vector<int> saved;
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        const int level = hub->storyData.currentMapOpen;
        if (level >= 0 && level < static_cast<int>(hub->listMissionStory.size())) {
            saved = hub->listMissionStory[static_cast<size_t>(level)].saveMissionStars;
        } else {
            engine::Log::Error("Story stars: no mission record for level " + std::to_string(level));
        }
    }
    auto earnedBefore = [&saved](size_t index) { return index < saved.size() && saved[index] != 0; };
    mission1 = earnedBefore(1) || timeEndInRound - engine::Time::time() >= 30 ? 1 : 0;
    const BaseController* player = FighterOf(objPlayer.get());
    const bool healthy = player && healthPlayerStart > 0 && player->currentHealth / healthPlayerStart > 0.5f;
    mission2 = earnedBefore(2) || healthy ? 1 : 0;
}

void GameManager::StoryShowEndConversation() {
    if (WinLoseStory) WinLoseStory->ShowWin({mission0, mission1, mission2});
}

void GameManager::LoadScenePlay() { AdsController::RequestInterstitial(TypeInterstitial::Claim); }

// ---- Survival, notices and quitting ----

void GameManager::SetInforNPCSurvival() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const int id = hub->idNpcChoose;
    if (id < 198) {
        SetText(txtNpcName, StatsName(*hub, id));
        SetSprite(imgAvaNpc, hub->GetAvatarById(id));
    } else {
        ShowNpcCreep(id);
    }
    SetText(txtSurvivalRound, "Round:" + std::to_string(hub->UserEmpty.roundSurvival + 1));
}

void GameManager::ShowCollectedSurvival() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const int round = hub->UserEmpty.roundSurvival;
    goldCollected = static_cast<int>(hub->survivalData.GetTotalRewardGold(round));
    gemCollected = static_cast<int>(hub->survivalData.GetTotalRewardGem(round));
    SetText(txtResourcesCollected,
            "You got:" + std::to_string(goldCollected) + "<sprite=0> " + std::to_string(gemCollected) + "<sprite=1>");
    if (!cgCollected) return;
    engine::Ref<engine::CanvasGroup> group = cgCollected;
    // Fades in over 0.2 seconds, stays for 1 and fades out over 0.3, about 1.5 seconds in total.
    // The group may be gone by the time the first fade ends, hence the check.
    engine::DOFade(cgCollected, 1, 0.2f).OnComplete([group] {
        if (engine::CanvasGroup* shown = group.get()) engine::DOFade(shown, 0, 0.3f).SetDelay(1);
    });
}

void GameManager::ShowNotEnoughMana() {
    // The label's alpha doubles as a busy mark: while a notice is shown it is not 0, and further
    // calls return. startColorText therefore needs an alpha of 0, or the notice would show once
    // and not again.
    if (!txtNotEnoughMana || txtNotEnoughMana->color.a != 0) return;
    txtNotEnoughMana->color = engine::Color::white();
    SoundManager::PlayRegisteredFX(&SoundManager::notEnoughMana);
    engine::Ref<engine::Text> notice = txtNotEnoughMana;
    const engine::Color rest = startColorText;
    // Three passes of 0.3 seconds go from white to red, back and to red again, so without the
    // reset in OnComplete the label would stay red.
    engine::DOColor(txtNotEnoughMana, engine::Color::red(), 0.3f)
        .SetLoops(3, engine::LoopType::Yoyo)
        .OnComplete([notice, rest] {
            if (engine::Text* text = notice.get()) text->color = rest;
        });
}

// Stops the fight in place without loading another scene. The timer flags are cleared by hand
// because its coroutine has been stopped, and a timerHeld_ left set would let Update start it
// again.
void GameManager::QuitGame() {
    StopAllCoroutines();
    timerRunning_ = false;
    timerHeld_ = false;
    for (engine::GameObject* fighter : {objPlayer.get(), objNPC.get()}) {
        BaseController* base = FighterOf(fighter);
        if (!base) continue;
        // The fighter's own routines are separate from the manager's and need a stop of their own.
        base->StopAllCoroutines();
        base->isFreezeeControll = true;
        fighter->SetActive(false);
    }
}
