/*
 * Builds a play-through's log and JSON report out of what the game shows in each frame. Observe
 * drives the fights: it notes a scene change, closes or opens a fight, tracks the running one,
 * then reads the PVP screen and the account. Story and versus results come in through their own
 * calls. Hits, skills and rounds are found by comparing a frame with state kept from the frame
 * before, so frames must arrive in order and the steps inside Track depend on their sequence.
 * Saves and server requests come in between frames through the hooks of ListenToRecords. ToJson
 * only reads what was gathered.
 */
#include "app/play/PlayReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/hub/RecordDigest.h"
#include "core/hub/RecordStore.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FloatText.h"
#include "online/server/GameServerClient.h"

namespace {

// An id without an enum name falls back to its number, so the log and the JSON still tell which
// fighter it was.
std::string FighterName(CharacterID id) {
    const std::string_view name = engine::EnumNames<CharacterID>::Name(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// Reports carry damage to the hundredth: enough to read, and the same text on every run.
double Hundredths(double value) { return std::round(value * 100.0) / 100.0; }

// Empty strings stand for "not known" or "none" inside the report; null makes that plain to a
// reader of the JSON.
nlohmann::ordered_json TextOrNull(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

nlohmann::ordered_json CountsJson(const SkillTally::Counts& counts) {
    return nlohmann::ordered_json{{"fired", counts.fired}, {"landed", counts.landed}};
}

// The JSON library reads a braced list as an object only when every element is a pair that starts
// with a string. One element of another shape would turn the whole result into an array.
nlohmann::ordered_json SkillsJson(const SkillCounts& skills) {
    return {{"shot", CountsJson(skills.shot)},
            {"ultimate", CountsJson(skills.ultimate)},
            {"otherSkill", CountsJson(skills.otherSkill)}};
}

nlohmann::ordered_json SideJson(const PlayReport::Side& side) {
    nlohmann::ordered_json json;
    json["id"] = static_cast<int>(side.id);
    json["name"] = FighterName(side.id);
    json["hits"] = side.hits;
    // Rounded only on the way out; the side keeps the full sum, so rounding errors don't pile up
    // over the hits. A sum of 12.3456 is written as 12.35.
    json["damage"] = Hundredths(side.damage);
    json["skills"] = SkillsJson(side.skills);
    return json;
}

nlohmann::ordered_json RoundsJson(const std::vector<PlayReport::Round>& rounds) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PlayReport::Round& round : rounds) {
        nlohmann::ordered_json entry;
        // Kept from 0 and written from 1: the round stored as 0 reads 1, as in the log.
        entry["round"] = round.round + 1;
        // A round that ended before a living opponent was seen still has CharacterID::None here.
        entry["npc"] = {{"id", static_cast<int>(round.npc)},
                        {"name", FighterName(round.npc)},
                        {"skills", SkillsJson(round.npcSkills)}};
        entry["player"] = {{"skills", SkillsJson(round.playerSkills)}};
        list.push_back(entry);
    }
    return list;
}

nlohmann::ordered_json PvpJson(const PlayReport::PvpResult& played) {
    nlohmann::ordered_json entry;
    entry["won"] = played.won;
    entry["opponent"] = {{"name", played.opponent}, {"points", played.opponentPoints}, {"real", played.opponentReal}};
    entry["points"] = {{"before", played.pointsBefore}, {"after", played.pointsAfter}};
    entry["gold"] = played.gold;
    entry["gems"] = played.gems;
    entry["tripled"] = played.tripled;
    entry["claimed"] = played.claimed;
    return entry;
}

nlohmann::ordered_json AccountJson(const PlayReport::Account& account) {
    nlohmann::ordered_json entry;
    // Both stay null when a sign-up or log-in was sent but its account was not seen as the stored
    // login; the upload counts are written either way.
    entry["how"] = TextOrNull(account.how);
    entry["name"] = TextOrNull(account.name);
    entry["uploads"] = {{"sent", account.uploadsSent}, {"answered", account.uploadsAnswered}};
    if (const auto& board = account.leaderboard) {
        // A rank of 0 or less means the player has none on the board. It is written as null, where
        // the log says "none".
        entry["leaderboard"] = {{"page", board->page},
                                {"rows", board->rows},
                                {"rank", board->rank > 0 ? nlohmann::ordered_json(board->rank) : nullptr}};
    } else {
        // The key stays in place with null, so "no page was read" differs from a page with no
        // rows.
        entry["leaderboard"] = nullptr;
    }
    return entry;
}

// The hub's uploads: the records' and the score's (the avatar's is not counted by it).
bool IsUpload(std::string_view path) {
    // ObserveAccount subtracts the view's uploads in flight from the number counted through this
    // test. Both have to cover the same requests, or the answered count drifts.
    return path == "/score/add" || (path.starts_with("/update/") && path != "/update/avatar");
}

std::string CountsText(const SkillTally::Counts& counts) {
    // Fired comes first: 5 fired with 3 landed reads 5/3.
    return std::to_string(counts.fired) + "/" + std::to_string(counts.landed);
}

std::string SkillsText(const SkillCounts& skills) {
    return "shot " + CountsText(skills.shot) + ", ultimate " + CountsText(skills.ultimate) + ", other skill " +
           CountsText(skills.otherSkill);
}

// The float's own shortest text, so 0.1f reads 0.1 and not its widened double.
double Shortest(float value) {
    // JSON has no number for NaN or infinity, so both are written as 0.
    if (!std::isfinite(value)) return 0;
    const std::string text = engine::FloatText::Format(value);
    double shortest = 0;
    // Reading the short text back as a double gives the double nearest to 0.1, where a plain cast
    // of 0.1f would be written as 0.10000000149011612. If nothing could be parsed, the 0 set above
    // stays.
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

// With tiers set, each entry also gets tiersPaid; ToJson asks for that with the achievements and
// not with the quests.
nlohmann::ordered_json GoalsJson(const std::vector<PlayReport::Goal>& goals, bool tiers) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PlayReport::Goal& goal : goals) {
        nlohmann::ordered_json entry;
        entry["id"] = goal.id;
        entry["name"] = goal.name;
        entry["progress"] = Shortest(goal.progress);
        entry["target"] = Shortest(goal.target);
        entry["state"] = goal.state;
        if (tiers) entry["tiersPaid"] = Shortest(goal.tiersPaid);
        list.push_back(entry);
    }
    return list;
}

// An amount as the log prints it: 300, 0.5.
std::string AmountText(float value) {
    char text[32];
    // %g keeps six significant digits, so 1234567 prints as 1.23457e+06. That is for the log only;
    // the JSON goes through Shortest and keeps the whole value.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

PlayReport::PlayReport(Printer print) : print_(std::move(print)) {}

// The hooks are static and hold this report's address, so they must be cleared before it goes, or
// the next save or request would call into a destroyed object. A report that never listened leaves
// them alone, since they may belong to another.
PlayReport::~PlayReport() {
    if (!listening_) return;
    RecordStore::SetWriteObserver(nullptr);
    GameServerClient::SetListener(nullptr);
}

// Both callbacks capture this. The flag tells the destructor that there are hooks to clear.
void PlayReport::ListenToRecords() {
    listening_ = true;
    RecordStore::SetWriteObserver([this](const std::string& key, const std::string& text) {
        RecordWritten(key);
        Print("committed " + key + " " + RecordDigest(text));
    });
    GameServerClient::SetListener([this](std::string_view path, const std::string&) { ServerRequest(path); });
}

// Creates the account entry on first use. It must not be called just to look: once the entry
// exists, ToJson writes an "account" key, which a session without an account should not have.
PlayReport::Account& PlayReport::TheAccount() {
    if (!account_) account_.emplace();
    return *account_;
}

// Sees requests as they go out, not their answers. A sign-up or log-in is therefore only
// remembered in askedHow_, and ObserveAccount confirms it once the login is stored. A second
// request before that replaces the first. Paths that are neither a login nor an upload are
// ignored.
void PlayReport::ServerRequest(std::string_view path) {
    if (path == "/user/create" || path == "/user/login") {
        askedHow_ = path == "/user/create" ? "signed up" : "logged in";
        // Creates the entry at once, so an attempt that never succeeds still shows in the report.
        TheAccount();
    } else if (IsUpload(path)) {
        ++TheAccount().uploadsSent;
    }
}

void PlayReport::ObserveAccount(const AccountView& view) {
    // Clearing askedHow_ inside makes this happen once for each request, and accountAsked() turns
    // false with it.
    if (!askedHow_.empty() && view.stored) {
        Account& account = TheAccount();
        account.how = askedHow_;
        account.name = view.name;
        askedHow_.clear();
        Print("account " + account.how + " as " + account.name);
    }
    if (view.leaderboard) {
        Account& account = TheAccount();
        const LeaderboardView& board = *view.leaderboard;
        // A reference to the stored page, not a copy, so the comparison and the print must come
        // before the assignment below overwrites it. A page that stays the same over many frames
        // prints once.
        const auto& was = account.leaderboard;
        if (!was || was->page != board.page || was->rows != board.rows || was->rank != board.rank) {
            Print("leaderboard page " + std::to_string(board.page) + ": " + std::to_string(board.rows) +
                  " rows, rank " + (board.rank > 0 ? std::to_string(board.rank) : std::string("none")));
        }
        account.leaderboard = board;
    }
    // Answered uploads are worked out, not counted: 5 sent with 2 in flight gives 3. The floor of
    // 0 covers a view with more in flight than this report has counted, as when it never listened
    // and its sent count is 0.
    if (account_) account_->uploadsAnswered = std::max(0, account_->uploadsSent - view.uploadsInFlight);
}

// A plain search through a list, because the list keeps the keys in the order of their first write
// and ToJson writes them in that order.
void PlayReport::RecordWritten(const std::string& key) {
    for (auto& [written, count] : records_) {
        if (written == key) {
            ++count;
            return;
        }
    }
    records_.emplace_back(key, 1);
}

void PlayReport::Print(const std::string& line) const {
    // Calling an empty std::function throws, and the constructor's default printer is empty.
    if (print_) print_(line);
}

// The number of fights is also the number of the latest one, from 1. So Open must add its fight
// before it prints, and the name fits no fight but the last.
std::string PlayReport::FightName() const { return "fight " + std::to_string(fights_.size()); }

// A running fight ends when the scene changes or another match shows up. A frame without a
// snapshot in the same scene does not end it; that frame is just not tracked.
void PlayReport::Observe(const std::string& scene, const std::optional<FightSnapshot>& fight) {
    // anyScene_ makes the first frame count as a change even when its scene name is empty and so
    // equals the initial scene_.
    const bool sceneChanged = !anyScene_ || scene != scene_;
    if (sceneChanged) {
        anyScene_ = true;
        scene_ = scene;
        scenes_.push_back(scene);
    }
    // Closing comes before the new scene is printed, so the log has the fight's last lines under
    // the scene it was fought in. Close also resets match_, which lets a new match open further
    // down in this same frame.
    if (fightRunning() && (sceneChanged || (fight && fight->match != match_))) Close();
    if (sceneChanged) Print("scene " + scene);
    if (fight) {
        if (!fightRunning() && fight->match != match_) Open(*fight);
        // The opening frame is tracked too. Its health equals the starting values Open has just
        // stored, so it adds a frame but no hit.
        if (fightRunning()) Track(*fight);
    }
    ObservePvp(PvpProbe::Read());
    ObserveAccount(AccountProbe::Read(accountAsked()));
}

// Takes the first snapshot as the starting point. A fighter that begins with less than full health
// is not charged with a hit for what was already gone.
void PlayReport::Open(const FightSnapshot& fight) {
    Fight opened;
    opened.mode = fight.mode;
    opened.player.id = fight.player.id;
    opened.npc.id = fight.npc.id;
    fights_.push_back(opened);
    match_ = fight.match;
    player_ = Tracked{fight.player.identity, fight.player.health, {}, {}};
    npc_ = Tracked{fight.npc.identity, fight.npc.health, {}, {}};
    // Taken from the snapshot rather than set to false, so a match first seen after its time ran
    // out is not mistaken for one timing out now.
    endgame_ = fight.endgame;
    Print(FightName() + ": " + std::string(engine::EnumNames<FightMode>::Name(fight.mode)) + ", " +
          FighterName(fight.player.id) + " against " + FighterName(fight.npc.id));
}

// A hit is a frame in which health fell, so two blows within one frame count as one hit with their
// damage added up. Healing counts for nothing but moves the mark: 100 to 80, healed to 90, then 85
// makes 2 hits and 25 damage.
void PlayReport::Watch(Tracked& tracked, const FighterView& view, Side* attacker) {
    // A transformation replaces the fighter's object and rescales its health: no hit.
    if (attacker && view.identity == tracked.identity && view.health < tracked.health) {
        ++attacker->hits;
        attacker->damage += static_cast<double>(tracked.health) - static_cast<double>(view.health);
    }
    // Stored even when no attacker was given; otherwise the loss left out in this frame would be
    // charged as a hit in the next.
    tracked.identity = view.identity;
    tracked.health = view.health;
}

void PlayReport::CountSkills(Tracked& tracked, const FighterView& view, Side& side) {
    // An object last read at 5 fired is replaced by one at 0: the 5 moves into earlier, the side
    // still shows 5, and the new object's first shot makes it 6.
    if (view.identity != tracked.identity) tracked.earlier += tracked.seen;
    tracked.seen = view.skills;
    side.skills = tracked.earlier + tracked.seen;
}

// Skills, health and rounds are taken in every frame of an open fight, also after it is decided.
// Only the frame count and the decision stop at the outcome.
void PlayReport::Track(const FightSnapshot& fight) {
    Fight& current = fights_.back();
    // The round timing out deals the player the match's own fatal hit in that frame: what
    // the player loses then is nobody's hit.
    const bool timedOutNow = fight.endgame && !endgame_;
    // Updated after the comparison above, so timedOutNow is true for one frame only. Without this
    // line the player's losses would be left out in each later frame as well.
    endgame_ = fight.endgame;
    CountSkills(npc_, fight.npc, current.npc);
    CountSkills(player_, fight.player, current.player);
    // The round needs this frame's skill totals, so it follows CountSkills, and it needs the
    // opponent of the frame before, which the Watch calls below replace. A negative round means
    // the fight is no survival run.
    if (fight.survivalRound >= 0) TrackRound(current, fight);
    // The arguments cross over: health the npc loses is credited to the player, and the other way
    // round.
    Watch(npc_, fight.npc, &current.player);
    Watch(player_, fight.player, timedOutNow ? nullptr : &current.npc);
    const bool bothStanding = !fight.player.dead && !fight.npc.dead && !fight.endgame;
    if (!current.outcome.empty()) {
        // A decided fight stays as it is until both fighters stand again and the time has not run
        // out.
        if (!bothStanding) return;
        // A revive: the fight goes on, and so does its count of frames.
        current.outcome.clear();
        // Decide sets a winner only when exactly one side is down, so an old one left here would
        // survive a later double knock-out.
        current.winner.clear();
        Print(FightName() + " goes on");
    }
    // Counted before Decide, so the frame that brings the outcome is part of the count.
    ++current.frames;
    Decide(current, fight);
}

void PlayReport::TrackRound(Fight& current, const FightSnapshot& fight) {
    // Rounds only go up in a run; the result screen sets the next run's back to the first.
    if (current.rounds.empty() || fight.survivalRound > current.rounds.back().round) {
        // The opponent of the round before may still stand in the arena for a few frames.
        roundEarlierNpc_ = current.rounds.empty() ? Identity() : npc_.identity;
        // Skill totals run over the whole fight, so a round remembers the totals at its start and
        // reports the difference: 12 shots now and 9 at the start make 3 in this round.
        roundPlayerFrom_ = current.player.skills;
        roundNpcFrom_ = current.npc.skills;
        current.rounds.push_back({fight.survivalRound, CharacterID::None, {}, {}});
    }
    Round& round = current.rounds.back();
    // The opponent is named once, by the first living fighter object that is not the one left over
    // from the round before. Later transformations don't change it.
    if (round.npc == CharacterID::None && fight.npc.identity != roundEarlierNpc_ && !fight.npc.dead) {
        round.npc = fight.npc.id;
        Print(FightName() + " round " + std::to_string(round.round + 1) + ": " + FighterName(round.npc));
    }
    // Worked out anew from the totals in each frame instead of being added to, so no shot is
    // counted twice.
    round.playerSkills = current.player.skills - roundPlayerFrom_;
    round.npcSkills = current.npc.skills - roundNpcFrom_;
}

// Runs only while the outcome is empty, so each decision prints one line; a revive clears the
// outcome and allows another.
void PlayReport::Decide(Fight& current, const FightSnapshot& fight) {
    // The time-out comes first: its fatal hit fells the player in the same frame.
    if (fight.endgame) {
        current.outcome = "time-out";
    } else if (fight.player.dead || fight.npc.dead) {
        current.outcome = "knock-out";
    } else {
        return;
    }
    // Needs exactly one side down. Both down, or a time-out with both still standing, leaves no
    // winner; a time-out that has felled the player gives "npc".
    if (fight.player.dead != fight.npc.dead) current.winner = fight.npc.dead ? "player" : "npc";
    Print(FightName() + " over: " + current.outcome + ", winner " +
          (current.winner.empty() ? std::string("none") : current.winner) + ", " + std::to_string(current.frames) +
          " frames");
}

// Ends the latest fight. With match_ reset, the next snapshot of a match opens a new fight.
void PlayReport::Close() {
    Fight& current = fights_.back();
    current.open = false;
    match_.reset();
    // A knock-out or time-out keeps its outcome. Only an undecided fight becomes "quit", and from
    // then on fightsDecided counts it too.
    if (current.outcome.empty()) {
        current.outcome = "quit";
        Print(FightName() + " over: quit after " + std::to_string(current.frames) + " frames");
    }
    PrintSkills(current);
}

// Prints under FightName, so it must be given the latest fight.
void PlayReport::PrintSkills(const Fight& fight) const {
    Print(FightName() + " skills fired/landed: player " + SkillsText(fight.player.skills) + "; npc " +
          SkillsText(fight.npc.skills));
}

// A result screen stays up for many frames. The first frame with a new screen identity adds a
// level, and later frames of that screen can only raise its rewards.
void PlayReport::ObserveStory(const std::optional<StoryResultView>& result) {
    if (!result) return;
    const std::string name = "story level " + std::to_string(result->level + 1);
    if (result->screen != storyScreen_) {
        storyScreen_ = result->screen;
        // The values follow the order of StoryLevel's fields, with tripled as the false. Moving a
        // field there means moving its value here.
        storyLevels_.push_back(
            {result->level, result->won, result->stars, result->gold, result->gems, false, result->rewardFighter});
        if (!result->won) {
            Print(name + ": lost");
            return;
        }
        Print(name + ": won, " + std::to_string(result->stars) + " stars, " + std::to_string(result->gold) + " gold, " +
              std::to_string(result->gems) + " gems" +
              (result->rewardFighter != 0
                   ? ", reward fighter " + FighterName(static_cast<CharacterID>(result->rewardFighter))
                   : std::string()));
        return;
    }
    // The screen is the one stored last, so its level is the last in the list.
    StoryLevel& level = storyLevels_.back();
    // Growth of either reward is enough: 100 gold that becomes 300 marks the level as tripled. The
    // new totals are stored, so the next frame at 300 prints nothing.
    if (!level.won || (result->gold <= level.gold && result->gems <= level.gems)) return;
    level.gold = result->gold;
    level.gems = result->gems;
    level.tripled = true;
    Print(name + ": tripled to " + std::to_string(level.gold) + " gold, " + std::to_string(level.gems) + " gems");
}

// Works as ObserveStory does, with its own screen identity, so the two kinds of result don't
// disturb each other.
void PlayReport::ObserveVersus(const std::optional<VersusResultView>& result) {
    if (!result) return;
    const std::string name = "versus " + std::string(engine::EnumNames<ModeNpc>::Name(result->difficulty));
    if (result->screen != versusScreen_) {
        versusScreen_ = result->screen;
        versusResults_.push_back({result->difficulty, result->won, result->gold, result->gems, false});
        Print(name + (result->won ? ": won, " + std::to_string(result->gold) + " gold, " +
                                        std::to_string(result->gems) + " gems"
                                  : std::string(": lost")));
        return;
    }
    VersusResult& played = versusResults_.back();
    // A lost fight stays as first recorded, whatever rewards its screen shows later.
    if (!played.won || (result->gold <= played.gold && result->gems <= played.gems)) return;
    played.gold = result->gold;
    played.gems = result->gems;
    played.tripled = true;
    Print(name + ": tripled to " + std::to_string(played.gold) + " gold, " + std::to_string(played.gems) + " gems");
}

// One screen is one fight here too, but there are two things to follow after the first frame:
// growing rewards and the claim. They can come in either order or in the same frame, so the check
// for growth doesn't return early.
void PlayReport::ObservePvp(const std::optional<PvpResultView>& result) {
    if (!result) return;
    if (result->screen != pvpScreen_) {
        pvpScreen_ = result->screen;
        // claimed is taken as first seen; if it is already true then, no "pvp: claimed" line
        // follows.
        pvpResults_.push_back({result->won, result->opponent, result->opponentPoints, result->opponentReal,
                               result->pointsBefore, result->pointsAfter, result->gold, result->gems, false,
                               result->claimed});
        Print("pvp against " + result->opponent + " (" + (result->opponentReal ? "real" : "fake") + ", " +
              std::to_string(result->opponentPoints) + " points): " + (result->won ? "won" : "lost") + ", points " +
              std::to_string(result->pointsBefore) + " to " + std::to_string(result->pointsAfter) +
              (result->won ? ", " + std::to_string(result->gold) + " gold, " + std::to_string(result->gems) + " gems"
                           : std::string()));
        return;
    }
    PvpResult& played = pvpResults_.back();
    if (played.won && (result->gold > played.gold || result->gems > played.gems)) {
        played.gold = result->gold;
        played.gems = result->gems;
        played.tripled = true;
        Print("pvp: tripled to " + std::to_string(played.gold) + " gold, " + std::to_string(played.gems) + " gems");
    }
    if (result->claimed && !played.claimed) {
        played.claimed = true;
        Print("pvp: claimed");
    }
}

// A value that was set, even 0, makes the "tutorialGold" key appear in the JSON; without this call
// the key is left out.
void PlayReport::SetTutorialGold(float gold) {
    tutorialGold_ = gold;
    Print("tutorial gold " + AmountText(gold));
}

// Replaces both lists and prints one line for each. A goal named Win at 1 of 3 reads "Win 1/3
// open", and an empty list reads "none".
void PlayReport::SetGoals(std::vector<Goal> quests, std::vector<Goal> achievements) {
    quests_ = std::move(quests);
    achievements_ = std::move(achievements);
    const auto line = [](const std::vector<Goal>& goals) {
        std::string text;
        for (const Goal& goal : goals) {
            text += (text.empty() ? "" : ", ") + goal.name + " " + AmountText(goal.progress) + "/" +
                    AmountText(goal.target) + " " + goal.state;
        }
        return text.empty() ? std::string("none") : text;
    };
    Print("quests: " + line(quests_));
    Print("achievements: " + line(achievements_));
}

// Goes by the outcome, not by whether the fight is closed: a knock-out counts while its fight is
// still open, and a revive takes it out of the count again.
int PlayReport::fightsDecided() const {
    int decided = 0;
    for (const Fight& fight : fights_) decided += fight.outcome.empty() ? 0 : 1;
    return decided;
}

// Has to come before ToJson: until it is called the failure is empty, and the report reads as a
// completed run with seed 0.
void PlayReport::SetRun(uint32_t seed, int64_t frames, std::string failure) {
    seed_ = seed;
    frames_ = frames;
    failure_ = std::move(failure);
}

// Keys come out in the order they are set here. Lists are written even when empty and a missing
// wallet is null, while rounds, pvp, account and tutorialGold are left out when there is nothing
// to tell.
nlohmann::ordered_json PlayReport::ToJson() const {
    nlohmann::ordered_json json;
    json["seed"] = seed_;
    json["completed"] = failure_.empty();
    json["failure"] = TextOrNull(failure_);
    json["frames"] = frames_;
    json["scenes"] = scenes_;
    json["fights"] = nlohmann::ordered_json::array();
    for (const Fight& fight : fights_) {
        nlohmann::ordered_json entry;
        entry["mode"] = std::string(engine::EnumNames<FightMode>::Name(fight.mode));
        entry["player"] = SideJson(fight.player);
        entry["npc"] = SideJson(fight.npc);
        entry["outcome"] = TextOrNull(fight.outcome);
        entry["winner"] = TextOrNull(fight.winner);
        entry["frames"] = fight.frames;
        if (!fight.rounds.empty()) entry["rounds"] = RoundsJson(fight.rounds);
        json["fights"].push_back(entry);
    }
    json["story"] = nlohmann::ordered_json::array();
    for (const StoryLevel& level : storyLevels_) {
        nlohmann::ordered_json entry;
        // The level's index is from 0 and the written number from 1, as in the log: index 4 reads
        // 5.
        entry["level"] = level.level + 1;
        entry["won"] = level.won;
        entry["stars"] = level.stars;
        entry["gold"] = level.gold;
        entry["gems"] = level.gems;
        entry["tripled"] = level.tripled;
        entry["rewardFighter"] =
            level.rewardFighter != 0 ? nlohmann::ordered_json(level.rewardFighter) : nlohmann::ordered_json(nullptr);
        json["story"].push_back(entry);
    }
    json["versus"] = nlohmann::ordered_json::array();
    for (const VersusResult& played : versusResults_) {
        json["versus"].push_back(
            nlohmann::ordered_json{{"difficulty", std::string(engine::EnumNames<ModeNpc>::Name(played.difficulty))},
                                   {"won", played.won},
                                   {"gold", played.gold},
                                   {"gems", played.gems},
                                   {"tripled", played.tripled}});
    }
    // Only a session that played PVP or used an account has these.
    if (!pvpResults_.empty()) {
        json["pvp"] = nlohmann::ordered_json::array();
        for (const PvpResult& played : pvpResults_) json["pvp"].push_back(PvpJson(played));
    }
    if (account_) json["account"] = AccountJson(*account_);
    json["records"] = nlohmann::ordered_json::array();
    for (const auto& [key, count] : records_) {
        json["records"].push_back(nlohmann::ordered_json{{"key", key}, {"writes", count}});
    }
    json["ads"] = ads_;
    // Gold and gems are floats and go through Shortest; tickets are whole numbers and need no such
    // care.
    if (wallet_) {
        json["wallet"] = {
            {"gold", Shortest(wallet_->gold)}, {"gems", Shortest(wallet_->gems)}, {"tickets", wallet_->tickets}};
    } else {
        json["wallet"] = nullptr;
    }
    if (tutorialGold_) json["tutorialGold"] = Shortest(*tutorialGold_);
    json["quests"] = GoalsJson(quests_, false);
    json["achievements"] = GoalsJson(achievements_, true);
    return json;
}
