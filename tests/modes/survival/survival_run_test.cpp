/*
 * Plays survival runs in the fight scene and checks the buff offer between opponents, the result
 * screen and the crediting of gold and gems. Steps go through the buttons by scene path or
 * straight to the result controller's methods, and the outcome is read from the hub's user record,
 * the clock, the logged events and the stored preferences. Rounds and buffs belong to one run and
 * are cleared when a run starts, while the bests outlive it. Tests that loop therefore start a
 * fresh run for each case and set or reset the bests themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "tests/modes/survival/SurvivalFightFixture.h"

namespace {

using engine::UiDriver;
using survivaltest::SurvivalFightTest;

const char* const kPickWatch = "WinLoseSurvival/PickSkill/BtnWatch";
const char* const kPickNoThanks = "WinLoseSurvival/PickSkill/BtnNoThanks";
const char* const kX3Watch = "WinLoseSurvival/Lose/RewardX3/BtnWatch";
const char* const kX3NoThanks = "WinLoseSurvival/Lose/RewardX3/BtnNoThanks";
const char* const kHome = "WinLoseSurvival/Lose/Result/BtnHome";
const char* const kReplay = "WinLoseSurvival/Lose/Result/BtnReplay";

// The 3 s and 1.5 s waits in fixed steps of 0.02 s, one a frame.
constexpr int kPickSkillFrames = 150;
constexpr int kWaitX3Frames = 75;

// The term and icon are fillers, as the effect of a buff depends on its kind alone.
ItemSkill Buff(EnumItemSkill kind) { return ItemSkill{kind, "term", "icon"}; }

TEST_F(SurvivalFightTest, ARunStartsWithNoRoundsOrBuffsAndKeepsTheBests) {
    UserEmpty& user = hub->UserEmpty;
    // Every run value starts away from zero, so a field the start forgets to clear shows up below.
    user.roundSurvival = 4;
    user.valueIncreaseAttack = 0.3f;
    user.valueIncreaseMaxHP = 0.2f;
    user.valueIncreaseCrit = 5;
    user.valueIncreaseMaxMP = 0.15f;
    user.valueLifeSteal = 0.1f;
    user.valueNumberTheFury = 1;
    user.bestScoreSurvival = 7;
    user.bestGoldCollectSurvival = 900;
    StartRun();
    EXPECT_EQ(user.roundSurvival, 0);
    EXPECT_EQ(user.valueIncreaseAttack, 0);
    EXPECT_EQ(user.valueIncreaseMaxHP, 0);
    EXPECT_EQ(user.valueIncreaseCrit, 0);
    EXPECT_EQ(user.valueIncreaseMaxMP, 0);
    EXPECT_EQ(user.valueLifeSteal, 0);
    EXPECT_EQ(user.valueNumberTheFury, 0);
    EXPECT_EQ(user.bestScoreSurvival, 7);
    EXPECT_EQ(user.bestGoldCollectSurvival, 900);

    // The player's fall goes to the run's result.
    ASSERT_TRUE(StepToFight());
    manager->GameLose();
    EXPECT_TRUE(Shown(result->cgLose));

    // Outside survival the screen stands down and takes no calls.
    user.valueLifeSteal = 0.1f;
    StartMatch(FightMode::VersusMode);
    // The pointer is empty outside a survival fight, so shared fight code has to test it before
    // use.
    EXPECT_EQ(GameManager::WinLoseSurvival.get(), nullptr);
    EXPECT_FALSE(UiDriver::Find("WinLoseSurvival")->activeSelf());
    EXPECT_EQ(user.valueLifeSteal, 0.1f) << "only a survival run clears the buffs";
}

TEST_F(SurvivalFightTest, TheOfferBetweenTwoOpponentsHoldsTheClockAndItsVideoAppliesEveryBuffOnOffer) {
    struct Case {
        const char* name;
        bool watch;
        bool watchedToEnd;
        bool applied;
    };
    // In the second case the video is cut short, which must leave the offer open for the player to
    // decline. In the third no video is started, so watchedToEnd has no effect.
    const Case cases[] = {
        {"watched", true, true, true},
        {"closed early, then declined", true, false, false},
        {"declined", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Services::LocalAds().SetWatchedToEnd(c.watchedToEnd);
        StartRunFight();
        ASSERT_TRUE(BeatOpponent());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(hub->UserEmpty.roundSurvival, 1);
        const std::vector<ItemSkill>& offer = hub->survivalData.listGetItemSkill;
        ASSERT_EQ(offer.size(), 3u);
        for (size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(result->txtDescriptionSkills[slot]->Term(), offer[slot].descriptionSkill);
            EXPECT_EQ(result->imgSkills[slot]->sprite, offer[slot].sprSkill);
        }
        // The decline button waits 3 s of frames, also with the clock stopped.
        EXPECT_FALSE(UiDriver::IsShown(kPickNoThanks));
        // 149 frames of 0.02 s are 2.98 s, one short of the wait. The next frame brings the button
        // and empties the slider together.
        harness.Step(kPickSkillFrames - 1);
        EXPECT_FALSE(UiDriver::IsShown(kPickNoThanks));
        EXPECT_GT(result->imgSliderPickSkill->fillAmount, 0);
        harness.Step();
        EXPECT_TRUE(UiDriver::IsShown(kPickNoThanks));
        EXPECT_EQ(result->imgSliderPickSkill->fillAmount, 0);

        // An offer of the same buff twice gives it twice.
        hub->survivalData.listGetItemSkill = {Buff(EnumItemSkill::HugePower), Buff(EnumItemSkill::HugePower),
                                              Buff(EnumItemSkill::SmallLifeSteal)};
        PlayerController* player = Player();
        const float atk = player->privateData.atk;
        // The event count runs on through all the cases, so each case compares with its own
        // starting value.
        const int videos = Logged("REWARD_ADS_COMPLETE_PICK_SKILL_SURVIVAL");
        if (c.watch) {
            ASSERT_TRUE(UiDriver::Click(kPickWatch));
            harness.Step(30);
        }
        // The panel is still up if no video was started or if it was closed early, and the clock
        // has to stay stopped until the player declines.
        if (Shown(result->cgPickSkill)) {
            EXPECT_FALSE(c.applied) << "a watched video closes the offer";
            EXPECT_EQ(engine::Time::timeScale(), 0);
            ASSERT_TRUE(UiDriver::Click(kPickNoThanks));
        }
        EXPECT_FALSE(Shown(result->cgPickSkill));
        EXPECT_EQ(engine::Time::timeScale(), 1);
        // Equal buffs add up on the base attack and do not compound: two of 0.1 give a factor of
        // 1.2, not 1.1 * 1.1 = 1.21.
        EXPECT_FLOAT_EQ(player->privateData.atk, c.applied ? atk * 1.2f : atk);
        EXPECT_FLOAT_EQ(hub->UserEmpty.valueIncreaseAttack, c.applied ? 0.2f : 0);
        EXPECT_FLOAT_EQ(hub->UserEmpty.valueLifeSteal, c.applied ? 0.05f : 0);
        EXPECT_EQ(Logged("REWARD_ADS_COMPLETE_PICK_SKILL_SURVIVAL"), videos + (c.applied ? 1 : 0));
    }
}

TEST_F(SurvivalFightTest, EachBuffChangesItsOwnStat) {
    using enum EnumItemSkill;
    // The fighter's stats after the buff, as factors of its own (health from half of it).
    struct Row {
        EnumItemSkill kind;
        // The defaults describe a buff that changes nothing. Health defaults to 0.5 because the
        // test halves it before the buff is applied.
        float atk = 1, maxHp = 1, critAdded = 0, maxMp = 1, health = 0.5f, lifeSteal = 0;
        int fury = 0;
    };
    // Values are filled in by position, so a row lists the fields up to the one its kind changes.
    // Recovery adds a share of full health: from 0.5, the small one adds 0.2 to reach 0.7 and the
    // huge one 0.3 to reach 0.8.
    const Row rows[] = {
        {SmallPower, 1.05f},
        {HugePower, 1.1f},
        {SmallVitality, 1, 1.1f},
        {HugeVitality, 1, 1.15f},
        {SmallBrutality, 1, 1, 3},
        {HugeBrutality, 1, 1, 5},
        {SmallEnergy, 1, 1, 0, 1.1f},
        {HugeEnergy, 1, 1, 0, 1.15f},
        {SmallRecovery, 1, 1, 0, 1, 0.7f},
        {HugeRecovery, 1, 1, 0, 1, 0.8f},
        {SmallLifeSteal, 1, 1, 0, 1, 0.5f, 0.05f},
        {HugeLifeSteal, 1, 1, 0, 1, 0.5f, 0.1f},
        {TheFury, 1, 1, 0, 1, 0.5f, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        StartRunFight();
        PlayerController* player = Player();
        // A copy by value, because the buff changes the player's own data in place.
        const CharacterPrivateData before = player->privateData;
        const float maxHp = player->maxHealth;
        const float maxMp = player->maxPower;
        // Half health leaves room for the largest recovery, which ends at 0.8 of the full bar.
        player->currentHealth = maxHp / 2;
        result->ShowPanelPickSkill();
        // A list of one buff means that a change in any other stat can only come from the kind
        // under test.
        hub->survivalData.listGetItemSkill = {Buff(row.kind)};
        // Called directly, without an ad: it applies the whole list, closes the panel and starts
        // the clock again.
        hub->survivalData.WatchedVideo();
        EXPECT_FLOAT_EQ(player->privateData.atk, before.atk * row.atk);
        EXPECT_FLOAT_EQ(player->maxHealth, maxHp * row.maxHp);
        // Crit grows by a fixed amount, 3 or 5, where attack, maximum health and maximum power are
        // scaled.
        EXPECT_FLOAT_EQ(player->privateData.crit, before.crit + row.critAdded);
        EXPECT_FLOAT_EQ(player->maxPower, maxMp * row.maxMp);
        // Measured against the maximum from before the buff: vitality raises the ceiling but
        // leaves the current health where it was.
        EXPECT_FLOAT_EQ(player->currentHealth, maxHp * row.health);
        EXPECT_FLOAT_EQ(hub->UserEmpty.valueLifeSteal, row.lifeSteal);
        EXPECT_EQ(hub->UserEmpty.valueNumberTheFury, row.fury);
        EXPECT_FALSE(Shown(result->cgPickSkill));
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(SurvivalFightTest, TheResultShowsTheOpponentsBeatenTheBestsAndTheRunsTotals) {
    struct Case {
        int beaten;
        int bestBefore;
        int bestKill;
        int gold;
        int gems;
        bool bestSavedAtOnce;
    };
    // Two beaten stay under all the earlier bests (5 kills, 700 gold, 10 gems), so those remain;
    // three beaten, with 963 gold and 15 gems, pass every one of them.
    const Case cases[] = {
        {0, 0, 0, 0, 0, false},
        {2, 5, 5, 614, 6, false},
        {3, 1, 3, 963, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.beaten) + " beaten");
        hub->UserEmpty.bestScoreSurvival = c.bestBefore;
        hub->UserEmpty.bestGoldCollectSurvival = 700;
        hub->UserEmpty.bestGemCollectSurvival = 10;
        // Taken before the run, so an equal string at the result proves that nothing was stored in
        // between.
        const std::string storedBefore = engine::PlayerPrefs::GetString(StaticValue::UserEmpty);
        const float gold = Gold();
        StartRunFight();
        engine::AudioSource::ClearHistory();
        LoseAfter(c.beaten);

        EXPECT_TRUE(Shown(result->cgLose));
        EXPECT_EQ(result->lcParamBestKill->GetParameterValue("currentKill"), std::to_string(c.beaten));
        EXPECT_EQ(result->lcParamBestKill->GetParameterValue("bestKill"), std::to_string(c.bestKill));
        EXPECT_EQ(UiDriver::ReadText("WinLoseSurvival/Lose/TxtKill"),
                  "Defeated: " + std::to_string(c.beaten) + "  Best: " + std::to_string(c.bestKill));
        // The event name carries the number beaten, and a total of 1 holds because no two cases
        // beat the same number.
        EXPECT_EQ(Logged("SURVIVAL_WIN_ROUND_" + std::to_string(c.beaten)), 1);
        EXPECT_EQ(hub->UserEmpty.bestScoreSurvival, c.bestKill);
        // A new best score is saved at once; the other bests go with the run's credit.
        if (c.bestSavedAtOnce) {
            // The comma after the 3 makes the match exact, so a value such as 30 would not pass.
            // Only the case with three beaten comes here.
            EXPECT_NE(engine::PlayerPrefs::GetString(StaticValue::UserEmpty).find("\"bestScoreSurvival\":3,"),
                      std::string::npos);
        } else {
            EXPECT_EQ(engine::PlayerPrefs::GetString(StaticValue::UserEmpty), storedBefore);
        }
        EXPECT_EQ(hub->UserEmpty.bestGoldCollectSurvival, std::max(700, c.gold));
        EXPECT_EQ(hub->UserEmpty.bestGemCollectSurvival, std::max(10, c.gems));
        EXPECT_EQ(result->txtRewardGold->text, std::to_string(c.gold));
        EXPECT_EQ(result->txtRewardGem->text, std::to_string(c.gems));
        // The lose clip, then the win clip, with the banner from its start.
        const std::vector<std::string> clips = Clips();
        const auto lose = std::find(clips.begin(), clips.end(), "youLose");
        EXPECT_NE(lose, clips.end());
        // The search starts at the lose clip, so a win clip played earlier does not count. If the
        // lose clip is absent, the range is empty and this check fails as well.
        EXPECT_NE(std::find(lose, clips.end(), "youWin"), clips.end()) << "the win clip follows";
        EXPECT_EQ(result->skeletonLose->state().GetCurrent(0)->animationName(), "Start");
        EXPECT_EQ(Gold(), gold) << "nothing is credited before the player chooses";

        // A run without gold has nothing to triple, so it goes straight to the result with its
        // home and replay buttons.
        const bool offered = c.gold != 0;
        EXPECT_EQ(Shown(result->objRewardX3), offered);
        EXPECT_EQ(Shown(result->objResult), !offered);
        if (offered) {
            EXPECT_FALSE(UiDriver::IsShown(kX3NoThanks));
            harness.Step(kWaitX3Frames - 1);
            EXPECT_FALSE(UiDriver::IsShown(kX3NoThanks));
            harness.Step();
            EXPECT_TRUE(UiDriver::IsShown(kX3NoThanks));
        }
    }
}

TEST_F(SurvivalFightTest, EveryWayOutCreditsTheRunOnceAndSavesIt) {
    using Step = std::function<void()>;
    // Steps are stored as functions and run later, when the case's own panel is up; this is
    // captured so that result is read at that moment.
    const auto click = [this](const char* path) {
        return Step([this, path] {
            ASSERT_TRUE(UiDriver::Click(path)) << path;
            harness.Step(30);
        });
    };
    // Calls a handler directly, even if its button is hidden, and steps no frame, so two calls in
    // a row land in the same frame.
    const auto call = [this](void (WinLoseSurvivalController::*leave)()) {
        return Step([this, leave] { (result->*leave)(); });
    };
    struct Case {
        const char* name;
        bool watchedToEnd;
        std::vector<Step> steps;
        // How many times the run's totals are paid out: 1 for a plain claim and 3 after a watched
        // video.
        int times;
        TypeInterstitial destination;
        bool reopensPanel;
    };
    // The cases that leave at once skip the claim, so the way out must pay by itself. Those that
    // claim first, or tap home twice, must not be paid a second time.
    const Case cases[] = {
        {"claim, home", true, {click(kX3NoThanks), click(kHome)}, 1, TypeInterstitial::Claim, false},
        {"claim, replay", true, {click(kX3NoThanks), click(kReplay)}, 1, TypeInterstitial::NewGame, false},
        {"tripled, home", true, {click(kX3Watch), click(kHome)}, 3, TypeInterstitial::Claim, false},
        {"tripled, replay", true, {click(kX3Watch), click(kReplay)}, 3, TypeInterstitial::NewGame, false},
        {"video closed early, claim, home",
         false,
         {click(kX3Watch), click(kX3NoThanks), click(kHome)},
         1,
         TypeInterstitial::Claim,
         false},
        {"claim, then the other home",
         true,
         {click(kX3NoThanks), call(&WinLoseSurvivalController::ClickHome)},
         1,
         TypeInterstitial::Claim,
         false},
        {"the other home at once",
         true,
         {call(&WinLoseSurvivalController::ClickHome)},
         1,
         TypeInterstitial::Claim,
         false},
        {"the survival panel again at once",
         true,
         {call(&WinLoseSurvivalController::ClickReplay)},
         1,
         TypeInterstitial::Claim,
         true},
        {"home at once", true, {call(&WinLoseSurvivalController::HomeClick)}, 1, TypeInterstitial::Claim, false},
        {"replay at once", true, {call(&WinLoseSurvivalController::ReplayClick)}, 1, TypeInterstitial::NewGame, false},
        {"home tapped twice",
         true,
         {call(&WinLoseSurvivalController::HomeClick), call(&WinLoseSurvivalController::HomeClick)},
         1,
         TypeInterstitial::Claim,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Services::LocalAds().SetWatchedToEnd(c.watchedToEnd);
        // Starts opposite to the outcome for the case that reopens the panel, so the flag can only
        // be true at the end if the way out set it.
        holder->isSurvivalLoadPanel = !c.reopensPanel;
        const float gold = Gold();
        const float gems = Gems();
        StartRunFight();
        // Set after the run has started, since the start would clear it and the check below would
        // prove nothing.
        hub->UserEmpty.valueLifeSteal = 0.1f;
        LoseAfter(2);
        harness.Step(kWaitX3Frames);
        // Drops the records gathered so far, so that exactly one destination, that of the way out,
        // is expected.
        ads->adRecords.clear();
        for (const Step& step : c.steps) {
            step();
            // An ASSERT inside a step returns from that step's lambda only, so the test has to
            // stop itself here.
            if (HasFatalFailure()) return;
        }
        // Two opponents are worth 614 gold and 6 gems, so a tripled run adds 1842 and 18.
        EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(c.times * 614));
        EXPECT_FLOAT_EQ(Gems(), gems + static_cast<float>(c.times * 6));
        EXPECT_TRUE(Saved());
        EXPECT_EQ(hub->UserEmpty.valueLifeSteal, 0) << "the run is cleared on the way out";
        // The best takes the run's own gold, so it is 614 even where 1842 was paid.
        EXPECT_EQ(hub->UserEmpty.bestGoldCollectSurvival, 614);
        EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{c.destination});
        if (c.reopensPanel) {
            EXPECT_TRUE(holder->isSurvivalLoadPanel);
        }
        // Every case earns the same totals, so a best left at 614 would let the next case pass
        // without setting it.
        hub->UserEmpty.bestGoldCollectSurvival = 0;
        hub->UserEmpty.bestGemCollectSurvival = 0;
        // The next case starts once the way out has switched scenes.
        ASSERT_TRUE(harness.StepUntil([this] { return !Loading(); }, 600));
    }
}

TEST_F(SurvivalFightTest, TheTriplingShowsTheTripledTotalsAndAVideoLateAfterTheClaimPaysNothing) {
    StartRunFight();
    LoseAfter(2);
    // The video button can be clicked as soon as the result opens; only the decline button has a
    // wait.
    ASSERT_TRUE(UiDriver::Click(kX3Watch));
    ASSERT_TRUE(harness.StepUntil([this] { return Shown(result->objResult); }, 300));
    EXPECT_EQ(result->txtRewardGold->text, "1842");
    EXPECT_EQ(result->txtRewardGem->text, "18");
    EXPECT_FALSE(Shown(result->objRewardX3));
    EXPECT_TRUE(Saved());

    StartRunFight();
    const float gold = Gold();
    LoseAfter(2);
    harness.Step(kWaitX3Frames);
    ASSERT_TRUE(UiDriver::Click(kX3NoThanks));
    // Acts as a video reward that arrives after the plain claim. The run is already paid, so the
    // gold and the shown total stay at 614.
    result->WatchAdsIncreaseResource();
    EXPECT_FLOAT_EQ(Gold(), gold + 614);
    EXPECT_EQ(result->txtRewardGold->text, "614");
    EXPECT_TRUE(log.Contains("the tripling video pays nothing"));
}

TEST_F(SurvivalFightTest, NoOfferOpensOverTheResultOfARunThatEndedDuringTheHandOver) {
    StartRunFight();
    // A hit far above any health fells the opponent, and five frames later the hand-over to the
    // next one is still under way.
    Npc()->GetHit(1e6f, false, false, 0, true);
    harness.Step(5);
    // The player's fall ends the run while the next opponent is still on its way.
    manager->GameLose();
    ASSERT_TRUE(Shown(result->cgLose));
    // The opponent beaten before the fall is still counted, and that count marks the hand-over's
    // end, when an offer would open. The three seconds after it give a late one time to appear.
    ASSERT_TRUE(harness.StepUntil([this] { return hub->UserEmpty.roundSurvival == 1; }, 600));
    harness.StepSeconds(3);
    EXPECT_FALSE(Shown(result->cgPickSkill));
    // An opened offer would have stopped the clock at 0.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(log.Contains("no buff offer after the run has ended"));
}

}  // namespace
