#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/play/AccountProbe.h"
#include "app/play/FightSnapshot.h"
#include "app/play/PvpProbe.h"
#include "app/play/StoryProbe.h"
#include "app/play/VersusProbe.h"

// What a headless play-through did, built frame by frame from what the game shows: the
// scenes in the order they became active, every fight with its outcome and each side's
// hits and damage (read from the fighters' health going down) and the skills it fired and
// landed (read from the fighters' own counts), the story levels played with their stars
// and rewards, the versus and PVP results with their rewards, the player's account (its
// sign-up or log-in, its uploads, the leaderboard read), the records saved, and the
// player's purse and goals at the end. Nothing in it depends on wall-clock time or the
// device.
class PlayReport {
public:
    using Printer = std::function<void(const std::string&)>;

    struct Side {
        CharacterID id = CharacterID::None;
        int hits = 0;       // hits this side landed: frames in which the other side's health fell
        double damage = 0;  // health this side took from the other
        // Summed over every fighter object the side had: a transformation replaces the
        // object, and the new one counts from nothing.
        SkillCounts skills;
    };
    // One round of a survival run, a new opponent each: the opponent met and what each
    // side fired and landed in the round.
    struct Round {
        int round = 0;  // from 0, as the run counts them
        CharacterID npc = CharacterID::None;
        SkillCounts playerSkills;
        SkillCounts npcSkills;
    };
    struct Fight {
        FightMode mode = FightMode::None;
        Side player;
        Side npc;
        int64_t frames = 0;         // frames observed until the outcome
        std::string outcome;        // "knock-out", "time-out", "quit"; empty while undecided
        std::string winner;         // the one side left standing: "player", "npc"; empty for none
        std::vector<Round> rounds;  // a survival run's rounds; none in the other modes
        bool open = true;
    };
    struct Wallet {
        float gold = 0;
        float gems = 0;
        int tickets = 0;
    };
    // A story level played to its result.
    struct StoryLevel {
        int level = 0;  // the level's index in the story
        bool won = false;
        int stars = 0;
        int gold = 0;  // what the win paid, a tripling video included
        int gems = 0;
        bool tripled = false;
        int rewardFighter = 0;  // the chapter's reward fighter, 0 for none
    };
    // A versus fight played to its result.
    struct VersusResult {
        ModeNpc difficulty = ModeNpc::Easy;
        bool won = false;
        int gold = 0;  // what the win paid, a tripling video included
        int gems = 0;
        bool tripled = false;
    };
    // A PVP fight played to its result.
    struct PvpResult {
        bool won = false;
        std::string opponent;
        int64_t opponentPoints = 0;
        bool opponentReal = false;  // given by the game server, not one of the fake opponents
        int64_t pointsBefore = 0;
        int64_t pointsAfter = 0;
        int gold = 0;  // what the win pays, a tripling video included
        int gems = 0;
        bool tripled = false;
        bool claimed = false;
    };
    // What the session did with the player's account.
    struct Account {
        std::string how;      // "signed up" or "logged in" once that account is the stored login
        std::string name;     // the account's name then
        int uploadsSent = 0;  // the hub's record and score uploads
        int uploadsAnswered = 0;
        std::optional<LeaderboardView> leaderboard;  // the last page read
    };
    // A quest's or achievement's progress.
    struct Goal {
        int id = 0;
        std::string name;  // its title term
        float progress = 0;
        float target = 0;
        std::string state;    // "open", "claimable", "claimed"
        float tiersPaid = 0;  // achievements only
    };

    explicit PlayReport(Printer print = {});
    ~PlayReport();
    PlayReport(const PlayReport&) = delete;
    PlayReport& operator=(const PlayReport&) = delete;

    // Counts the record store's committed writes while the report lives, printing
    // "committed <key> <digest>" for each (see RecordDigest), and the requests the game
    // sends its server (ServerRequest).
    void ListenToRecords();
    void RecordWritten(const std::string& key);
    // A request to the game server going out: a sign-up or log-in, or an upload.
    void ServerRequest(std::string_view path);

    // One frame: the active scene and the fight running in it, if any. It also reads the
    // PVP result screen and the account (PvpProbe, AccountProbe) of the live game.
    void Observe(const std::string& scene, const std::optional<FightSnapshot>& fight);

    // The story result screen in this frame, if one shows a win or a loss: each screen is
    // one level played; a total that grows while it shows was tripled by a video.
    void ObserveStory(const std::optional<StoryResultView>& result);
    // The versus result screen in this frame, if one shows a win or a loss: each screen is
    // one versus fight; a reward that grows while it shows was tripled by a video.
    void ObserveVersus(const std::optional<VersusResultView>& result);

    // The PVP result screen in this frame, if one shows a win or a loss: each screen is one
    // PVP fight; a reward that grows while it shows was tripled by a video.
    void ObservePvp(const std::optional<PvpResultView>& result);
    // The account in this frame; whether the account was asked for is accountAsked().
    void ObserveAccount(const AccountView& view);
    // A sign-up or log-in has gone out whose account is not yet the stored login.
    bool accountAsked() const { return !askedHow_.empty(); }

    void SetWallet(std::optional<Wallet> wallet) { wallet_ = wallet; }
    // The gold the first-run tutorial's claim paid, when the run played the tutorial.
    void SetTutorialGold(float gold);
    // Each quest's and achievement's progress at the end of the run, printed.
    void SetGoals(std::vector<Goal> quests, std::vector<Goal> achievements);
    // The ads the run was shown or refused, each with its kind and outcome.
    void SetAds(nlohmann::ordered_json ads) { ads_ = std::move(ads); }
    // How the run ended; an empty failure is a completed run.
    void SetRun(uint32_t seed, int64_t frames, std::string failure);

    const std::vector<std::string>& scenes() const { return scenes_; }
    const std::vector<Fight>& fights() const { return fights_; }
    const std::vector<StoryLevel>& storyLevels() const { return storyLevels_; }
    const std::vector<VersusResult>& versusResults() const { return versusResults_; }
    const std::vector<PvpResult>& pvpResults() const { return pvpResults_; }
    const std::optional<Account>& account() const { return account_; }
    int fightsStarted() const { return static_cast<int>(fights_.size()); }
    // Fights whose outcome is known (a revived fighter makes its fight undecided again).
    int fightsDecided() const;
    bool fightRunning() const { return !fights_.empty() && fights_.back().open; }

    nlohmann::ordered_json ToJson() const;

private:
    struct Tracked {
        Identity identity;
        float health = 0;
        SkillCounts earlier;  // of the side's objects before this one
        SkillCounts seen;     // of this one, as last read
    };

    void Open(const FightSnapshot& fight);
    void Track(const FightSnapshot& fight);
    void Close();
    void Decide(Fight& current, const FightSnapshot& fight);
    // A survival run's rounds: a new one when the run's round moves on; before Watch.
    void TrackRound(Fight& current, const FightSnapshot& fight);
    Account& TheAccount();
    // Counts a fall of the tracked fighter's health as a hit of the attacker; none when
    // the attacker is null (the health was not lost to the other side).
    static void Watch(Tracked& tracked, const FighterView& view, Side* attacker);
    // The side's skill counts with this frame's view of its fighter; before Watch, which
    // moves the tracked identity on.
    static void CountSkills(Tracked& tracked, const FighterView& view, Side& side);
    void PrintSkills(const Fight& fight) const;
    void Print(const std::string& line) const;
    std::string FightName() const;

    Printer print_;
    bool listening_ = false;
    std::string scene_;
    bool anyScene_ = false;
    std::vector<std::string> scenes_;
    std::vector<Fight> fights_;
    Identity match_;
    Tracked player_;
    Tracked npc_;
    bool endgame_ = false;  // the match had timed out in the frame before
    std::vector<std::pair<std::string, int>> records_;
    std::vector<StoryLevel> storyLevels_;
    Identity storyScreen_;  // the result screen of the last level played
    std::vector<VersusResult> versusResults_;
    Identity versusScreen_;  // the result screen of the last versus fight
    std::vector<PvpResult> pvpResults_;
    Identity pvpScreen_;  // the result screen of the last PVP fight
    std::optional<Account> account_;
    std::string askedHow_;  // how the account asked for is taken: "signed up", "logged in"
    // A round's start: the opponent object fought before it and each side's counts then.
    Identity roundEarlierNpc_;
    SkillCounts roundPlayerFrom_;
    SkillCounts roundNpcFrom_;
    std::vector<Goal> quests_;
    std::vector<Goal> achievements_;
    std::optional<Wallet> wallet_;
    std::optional<float> tutorialGold_;
    nlohmann::ordered_json ads_ = nlohmann::ordered_json::array();
    uint32_t seed_ = 0;
    int64_t frames_ = 0;
    std::string failure_;
};
