/*
 * Drives skeletons through a stepped frame clock and checks track playback, skins and the reading
 * of skeleton data. The typed suite runs its playback cases on both SkeletonAnimation and
 * SkeletonGraphic: MakeSkeleton loads the same data into either and journals the notices of its
 * state, while Watch adds those of one entry, so the shared journal shows the order in which the
 * two fire. ChargeTest puts a state machine behaviour between an animator and a skeleton, and
 * SkinTest works on the data, skin and skeleton types without a component. Where a test compares
 * the journal in phases, it clears it in between, since each comparison covers the whole content.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTest.h"

using animtest::Journal;
using engine::TrackEntry;

namespace {

// The tests rely on three details here: the hit event lies halfway through attack, the hair slot
// shows nothing until a skin fills it, and Weapon/Weapon2 also dresses the body slot, so it
// competes with Body/Body1 and the order of adding skins matters.
const char* kFighterSkeleton = R"({
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "attack", "duration": 0.5, "events": [ {"time": 0.25, "name": "hit", "int": 2, "string": "left"} ]},
    {"name": "charge", "duration": 1.0}
  ],
  "slots": [ {"name": "head", "attachment": "head"}, {"name": "body", "attachment": "body0"},
             {"name": "hair"}, {"name": "weapon", "attachment": "sword"} ],
  "skins": [ {"name": "Body/Body1", "attachments": {"body": "body1"}},
             {"name": "Hair/Hair3", "attachments": {"hair": "hair3"}},
             {"name": "Weapon/Weapon2", "attachments": {"weapon": "axe", "body": "body-armour"}} ]
})";

// Every notice of an entry and of the state goes to the journal.
void Watch(TrackEntry& entry) {
    // Entry lines carry the event's int and string and no prefix, as in "attack event hit 2 left",
    // while the state's lines start with "state: ", so the two sources can be told apart in one
    // journal.
    entry.onEvent = [](TrackEntry& e, const engine::SkeletonEvent& event) {
        Journal().push_back(e.animationName() + " event " + event.name + " " + std::to_string(event.intValue) + " " +
                            event.stringValue);
    };
    entry.onComplete = [](TrackEntry& e) { Journal().push_back(e.animationName() + " complete"); };
    entry.onEnd = [](TrackEntry& e) { Journal().push_back(e.animationName() + " end"); };
}

// The fixture's base depends on nothing in T, but the test bodies belong to templates derived from
// it, so they must reach its members through this->.
template <class T>
class SkeletonTest : public animtest::AnimTest {
protected:
    // The data has to be written before SetSkeletonData asks for it by name. The state's handlers
    // are set here, so even a test that never calls Watch finds the state's notices in the
    // journal.
    T* MakeSkeleton(const std::string& name = "Body") {
        assets.WriteJson("Skeletons/Fighter", kFighterSkeleton);
        T* skeleton = engine::GameObject::Create(name)->AddComponent<T>();
        EXPECT_TRUE(skeleton->SetSkeletonData("Skeletons/Fighter"));
        skeleton->state().onComplete = [](TrackEntry& e) {
            Journal().push_back("state: " + e.animationName() + " complete");
        };
        skeleton->state().onEnd = [](TrackEntry& e) { Journal().push_back("state: " + e.animationName() + " end"); };
        skeleton->state().onEvent = [](TrackEntry& e, const engine::SkeletonEvent& event) {
            Journal().push_back("state: " + e.animationName() + " event " + event.name);
        };
        return skeleton;
    }
};

using SkeletonKinds = ::testing::Types<engine::SkeletonAnimation, engine::SkeletonGraphic>;
TYPED_TEST_SUITE(SkeletonTest, SkeletonKinds);

// Two skeletons that differ only in ignoreTimeScale run side by side. At 60 frames a second, 30
// steps are 0.5 s of real time, which only the one with the flag set plays.
TYPED_TEST(SkeletonTest, IgnoringTheTimeScaleKeepsPlayingAtTimeScaleZero) {
    auto* charging = this->MakeSkeleton("Charging");
    auto* still = this->MakeSkeleton("Still");
    charging->ignoreTimeScale = true;
    auto chargeEntry = charging->state().SetAnimation(0, "charge", false);
    auto stillEntry = still->state().SetAnimation(0, "charge", false);
    engine::Time::SetTimeScale(0);
    this->harness.Step(30);
    EXPECT_FLOAT_EQ(chargeEntry->trackTime(), 0.5f);
    EXPECT_FLOAT_EQ(stillEntry->trackTime(), 0);

    // The flag takes effect while the entry is playing: with the scale still zero, another 30
    // steps leave the entry at the 0.5 s it had reached.
    charging->ignoreTimeScale = false;
    this->harness.Step(30);
    EXPECT_FLOAT_EQ(chargeEntry->trackTime(), 0.5f);
}

struct ScaleCase {
    float skeleton;
    float entry;
    float trackTime;  // after 0.5 s
};

// The expected time is 0.5 s times both scales. For a skeleton at 2 and an entry at 0.25 that is
// 0.5 * 2 * 0.25 = 0.25 s, and an entry scale of zero holds the entry still.
TYPED_TEST(SkeletonTest, EntryTimeScaleMultipliesTheSkeletonsOwn) {
    for (const ScaleCase& c : {ScaleCase{1, 1, 0.5f}, ScaleCase{1, 2, 1.0f}, ScaleCase{0.5f, 2, 0.5f},
                               ScaleCase{2, 0.25f, 0.25f}, ScaleCase{1, 0, 0}}) {
        auto* skeleton = this->MakeSkeleton();
        skeleton->timeScale = c.skeleton;
        auto entry = skeleton->state().SetAnimation(0, "idle", true);
        entry->timeScale = c.entry;
        this->harness.Step(30);
        EXPECT_FLOAT_EQ(entry->trackTime(), c.trackTime) << "skeleton " << c.skeleton << ", entry " << c.entry;
        // Each round makes its own skeleton, so the used one is removed rather than left to play
        // on through the later rounds.
        engine::Destroy(skeleton->gameObject);
    }
}

// With a delay of 0 the queued entry waits for the full length of the one before it. After 29
// steps, about 0.483 s, the event at 0.25 s has fired but attack's 0.5 s is not yet up.
TYPED_TEST(SkeletonTest, QueuedAnimationStartsWhenTheFirstEndsWithItsNotices) {
    auto* skeleton = this->MakeSkeleton();
    auto attack = skeleton->state().SetAnimation(0, "attack", false);
    auto idle = skeleton->state().AddAnimation(0, "idle", true, 0);
    Watch(*attack);
    Watch(*idle);
    this->harness.Step(29);
    EXPECT_EQ(skeleton->state().GetCurrent(0), attack);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"attack event hit 2 left", "state: attack event hit"}));
    Journal().clear();

    this->harness.Step(2);  // 0.5 s is passed in the first of these
    // Complete comes before end, and for each notice the entry's own handler runs before the
    // state's. Idle is watched as well but adds no line, because starting an entry raises none of
    // these notices.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"attack complete", "state: attack complete", "attack end",
                                                   "state: attack end"}));
    EXPECT_EQ(skeleton->state().GetCurrent(0), idle);
    EXPECT_NEAR(idle->trackTime(), 1.0f / 60, 1e-4f);  // the time left over went on to the next entry
    EXPECT_TRUE(attack->IsComplete());
}

// A delay above zero counts from the start of the entry before it, not from its end. The takeover
// at 0.21 s comes before the hit event at 0.25 s, so attack reports an end but neither an event
// nor a complete.
TYPED_TEST(SkeletonTest, QueuedWithADelayTakesOverBeforeTheFirstCompletes) {
    auto* skeleton = this->MakeSkeleton();
    auto attack = skeleton->state().SetAnimation(0, "attack", false);
    auto idle = skeleton->state().AddAnimation(0, "idle", true, 0.21f);
    Watch(*attack);
    this->harness.Step(12);  // 0.2 s
    EXPECT_EQ(skeleton->state().GetCurrent(0), attack);
    this->harness.Step();  // to 0.21667 s: idle takes over at 0.21 and plays the rest of the frame
    EXPECT_EQ(skeleton->state().GetCurrent(0), idle);
    EXPECT_NEAR(idle->trackTime(), 0.006666f, 1e-5f);
    // The replaced entry stops exactly at the delay, not at the end of the frame: of 0.21667 s,
    // attack gets 0.21 and idle the remaining 0.00667.
    EXPECT_FLOAT_EQ(attack->trackTime(), 0.21f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"attack end", "state: attack end"}));
    EXPECT_FALSE(attack->IsComplete());
}

// In 2.5 s the one-second loop passes its end at 1 s and 2 s, which gives two completes and no
// end.
TYPED_TEST(SkeletonTest, LoopCompletesEachPassAndEndsOnlyWhenReplacedOrCleared) {
    auto* skeleton = this->MakeSkeleton();
    auto idle = skeleton->state().SetAnimation(0, "idle", true);
    Watch(*idle);
    this->harness.StepSeconds(2.5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"idle complete", "state: idle complete", "idle complete",
                                                   "state: idle complete"}));
    Journal().clear();

    auto queued = skeleton->state().AddAnimation(0, "attack", false, 0);
    // SetAnimation ends the playing entry at once, without a step, and also discards what was
    // queued behind it. Queued is watched too, so if it still played, a second set of attack lines
    // would show up below.
    auto attack = skeleton->state().SetAnimation(0, "attack", false);
    Watch(*queued);
    Watch(*attack);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"idle end", "state: idle end"}));
    Journal().clear();

    this->harness.StepSeconds(1);  // a finished one-shot holds its pose
    EXPECT_EQ(skeleton->state().GetCurrent(0), attack);
    // Attack completed at 0.5 s but stayed current, so its end notice is raised only by this call.
    skeleton->state().ClearTrack(0);
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"attack event hit 2 left", "state: attack event hit", "attack complete",
                                        "state: attack complete", "attack end", "state: attack end"}));
    EXPECT_EQ(queued->trackTime(), 0);  // dropped when SetAnimation replaced its track
}

// On an empty track the added entry becomes current at once but holds at time zero while its delay
// runs down. After 24 steps, 0.4 s, 0.1 s of the 0.5 is left; the next 0.2 s use that up and play
// 0.1 s.
TYPED_TEST(SkeletonTest, AddAnimationOnAnEmptyTrackWaitsForItsDelay) {
    auto* skeleton = this->MakeSkeleton();
    auto entry = skeleton->state().AddAnimation(1, "idle", true, 0.5f);
    EXPECT_EQ(skeleton->state().GetCurrent(1), entry);
    this->harness.Step(24);
    EXPECT_NEAR(entry->delay(), 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0);
    this->harness.Step(12);
    EXPECT_NEAR(entry->trackTime(), 0.1f, 1e-4f);
}

// Track 1 stays empty between the two in use, so clearing has to pass over a gap. The ends come in
// track order, and each entry is finished with both its notices before the next.
TYPED_TEST(SkeletonTest, ClearTracksEndsEveryTrack) {
    auto* skeleton = this->MakeSkeleton();
    Watch(*skeleton->state().SetAnimation(0, "idle", true));
    Watch(*skeleton->state().SetAnimation(2, "charge", false));
    skeleton->state().ClearTracks();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"idle end", "state: idle end", "charge end", "state: charge end"}));
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state().GetCurrent(2), nullptr);
}

TYPED_TEST(SkeletonTest, NoticeMayReplaceItsOwnEntry) {
    auto* skeleton = this->MakeSkeleton();
    auto attack = skeleton->state().SetAnimation(0, "attack", false);
    auto* state = &skeleton->state();
    // The handler replaces the very entry whose notice is being delivered. The state's complete is
    // still expected before its end, so the end caused by SetAnimation must wait until the
    // complete has reached both handlers.
    attack->onComplete = [state](TrackEntry&) { state->SetAnimation(0, "idle", true); };
    this->harness.StepSeconds(0.6);
    ASSERT_NE(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"state: attack event hit", "state: attack complete", "state: attack end"}));
}

// Both failures return null and log the animation and track, so a caller that may pass an unknown
// name has to test the result before using the entry.
TYPED_TEST(SkeletonTest, UnknownAnimationOrTrackGivesNoEntry) {
    auto* skeleton = this->MakeSkeleton();
    enginetest::LogCapture log;
    EXPECT_EQ(skeleton->state().SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(skeleton->state().AddAnimation(-1, "idle", true, 0), nullptr);
    EXPECT_TRUE(log.Contains("cannot play \"fly\" on track 0"));
    EXPECT_TRUE(log.Contains("cannot play \"idle\" on track -1"));
}

TYPED_TEST(SkeletonTest, ReplacingTheDataAtRunTimeInitialisesAgain) {
    auto* skeleton = this->MakeSkeleton();
    Watch(*skeleton->state().SetAnimation(0, "idle", true));
    skeleton->skeleton().SetSkin("Hair/Hair3");
    this->assets.WriteJson("Skeletons/Effect", R"({"animations": [ {"name": "burst", "duration": 0.3} ],
                                                "slots": [ {"name": "flash", "attachment": "flash"} ]})");
    // New data ends the running entry with its usual notices, empties the tracks and drops the
    // skin, since tracks, slots and skins all refer to the old data. Asking for a slot the new
    // data lacks gives an empty text.
    ASSERT_TRUE(skeleton->SetSkeletonData("Skeletons/Effect"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"idle end", "state: idle end"}));
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->skeleton().skin(), nullptr);
    EXPECT_EQ(skeleton->skeleton().GetAttachment("flash"), "flash");
    EXPECT_EQ(skeleton->skeleton().GetAttachment("hair"), "");

    enginetest::LogCapture log;
    EXPECT_EQ(skeleton->state().SetAnimation(0, "idle", true), nullptr);
    EXPECT_NE(skeleton->state().SetAnimation(0, "burst", false), nullptr);
    // A failed load changes nothing: the skeleton keeps the data it had.
    EXPECT_FALSE(skeleton->SetSkeletonData("Skeletons/Missing"));
    EXPECT_EQ(skeleton->skeletonData()->source(), "Skeletons/Effect");
}

// The fighters' charge state: entering it plays the charge on the skeleton below the
// animator and lets that skeleton ignore the time scale; leaving it follows it again.
class ChargeFMS : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::BehaviourFields& fields) override { fields.Read("animationClip", animationClip); }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override {
        // Looked up on the first entry and then kept for later ones. The animator needs a
        // SkeletonAnimation below it by then, as the result is used at once.
        if (!skeleton) skeleton = animator.GetComponentInChildren<engine::SkeletonAnimation>();
        trackEntry = skeleton->state().SetAnimation(0, animationClip, false);
        skeleton->ignoreTimeScale = true;
    }
    // Only the flag is put back. The charge entry stays on its track and from here on advances
    // with the scaled time.
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) override {
        skeleton->ignoreTimeScale = false;
    }
    std::string animationClip;
    engine::SkeletonAnimation* skeleton = nullptr;
    // Shared ownership keeps the entry readable after its track has moved on.
    std::shared_ptr<TrackEntry> trackEntry;
};

class ChargeTest : public animtest::AnimTest {};

TEST_F(ChargeTest, ChargeStatePlaysItsSkeletonThroughTimeScaleZeroFromTheFrameItIsEntered) {
    // The controller text below names the behaviour, so the name is registered before that text is
    // read.
    engine::StateMachineBehaviourRegistry::Register<ChargeFMS>("ChargeFMS");
    engine::Animator* animator = MakeAnimator(R"({
      "parameters": [ {"name": "Ultimate", "type": "int"} ],
      "states": [ {"name": "Idle", "length": 1, "loop": true,
                   "transitions": [ {"to": "InitUltimate", "conditions": [
                       {"parameter": "Ultimate", "mode": "Equals", "threshold": 1} ]} ]},
                  {"name": "InitUltimate", "length": 1,
                   "behaviours": [ {"name": "ChargeFMS", "fields": {"animationClip": "charge"}} ],
                   "transitions": [ {"to": "Idle", "conditions": [
                       {"parameter": "Ultimate", "mode": "Equals", "threshold": 2} ]} ]} ]
    })");
    assets.WriteJson("Skeletons/Fighter", kFighterSkeleton);
    auto* body = engine::GameObject::Create("Body", animator->transform)->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(body->SetSkeletonData("Skeletons/Fighter"));
    harness.Step();

    engine::Time::SetTimeScale(0);
    animator->SetInteger("Ultimate", 1);
    // One step is enough for the condition to be met, the state entered and the charge started,
    // although the time scale is zero.
    harness.Step();
    auto entry = body->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "charge");
    EXPECT_GT(entry->trackTime(), 0);  // skeletons advance after the animators in the same phase
    // With the step that entered the state this makes 30, so 0.5 s of real time has been played.
    harness.Step(29);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);

    // The animator leaves the state before the skeleton advances in the same frame, so the flag is
    // already off and not even this step adds to the 0.5 s.
    animator->SetInteger("Ultimate", 2);
    harness.Step();
    EXPECT_FALSE(body->ignoreTimeScale);
    harness.Step(10);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
}

class SkinTest : public animtest::AnimTest {
protected:
    std::shared_ptr<const engine::SkeletonData> Data() {
        assets.WriteJson("Skeletons/Custom", kFighterSkeleton);
        return engine::SkeletonData::Load("Skeletons/Custom");
    }
};

// AddSkin merges slot by slot and overwrites what is there: body is first body1 and then
// body-armour from the weapon skin. Adding the same two in reverse leaves body1.
TEST_F(SkinTest, ComposedSkinHoldsTheUnionOfItsPartsWithLaterPartsWinning) {
    auto data = Data();
    ASSERT_NE(data, nullptr);
    // Loading the same name again returns the same object, not an equal copy.
    EXPECT_EQ(engine::SkeletonData::Load("Skeletons/Custom"), data);
    engine::Skin base("character-base");
    for (const char* part : {"Body/Body1", "Hair/Hair3", "Weapon/Weapon2"}) {
        const engine::Skin* skin = data->FindSkin(part);
        ASSERT_NE(skin, nullptr) << part;
        base.AddSkin(*skin);
    }
    EXPECT_EQ(base.attachments(),
              (engine::Skin::Attachments{{"body", "body-armour"}, {"hair", "hair3"}, {"weapon", "axe"}}));

    engine::Skin reversed("reversed");
    reversed.AddSkin(*data->FindSkin("Weapon/Weapon2"));
    reversed.AddSkin(*data->FindSkin("Body/Body1"));
    EXPECT_EQ(*reversed.GetAttachment("body"), "body1");
    EXPECT_EQ(data->FindSkin("Hat/Hat1"), nullptr);
}

// Setting a skin changes only the slots it covers, while the reset rebuilds them all: head returns
// from empty to its set-up attachment, body and hair take the skin's, and weapon falls back to
// sword because this skin has none.
TEST_F(SkinTest, SettingASkinAndResettingTheSlotsShowsTheSkinOverTheSetUpPose) {
    engine::Skeleton skeleton(Data());
    engine::Skin base("character-base");
    base.AddSkin(*skeleton.data()->FindSkin("Body/Body1"));
    base.AddSkin(*skeleton.data()->FindSkin("Hair/Hair3"));
    ASSERT_TRUE(skeleton.SetAttachment("head", ""));
    skeleton.SetSkin(base);
    EXPECT_EQ(skeleton.GetAttachment("body"), "body1");
    EXPECT_EQ(skeleton.GetAttachment("head"), "");  // a slot the skin does not cover keeps what it shows

    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.GetAttachment("head"), "head");
    EXPECT_EQ(skeleton.GetAttachment("body"), "body1");
    EXPECT_EQ(skeleton.GetAttachment("hair"), "hair3");
    EXPECT_EQ(skeleton.GetAttachment("weapon"), "sword");
    EXPECT_EQ(skeleton.skin()->name(), "character-base");

    enginetest::LogCapture log;
    // An unknown name is refused and the skin in use stays.
    EXPECT_FALSE(skeleton.SetSkin("Hat/Hat1"));
    EXPECT_TRUE(log.Contains("no skin \"Hat/Hat1\""));
    EXPECT_EQ(skeleton.skin()->name(), "character-base");
}

TEST_F(SkinTest, SlotCanBeEmptiedAndItsAttachmentPutBack) {
    engine::Skeleton skeleton(Data());
    ASSERT_TRUE(skeleton.SetAttachment("head", ""));
    EXPECT_EQ(skeleton.GetAttachment("head"), "");
    ASSERT_TRUE(skeleton.SetAttachment("head", "head"));
    EXPECT_EQ(skeleton.GetAttachment("head"), "head");
    ASSERT_TRUE(skeleton.SetAttachment("body", "body-armour"));  // offered by a skin of the data

    enginetest::LogCapture log;
    // A refused attachment leaves the slot showing what it had, and an unknown slot is reported
    // separately.
    EXPECT_FALSE(skeleton.SetAttachment("head", "hat"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "tail"));
    EXPECT_EQ(skeleton.GetAttachment("head"), "head");
    EXPECT_TRUE(log.Contains("slot \"head\" has no attachment \"hat\""));
    EXPECT_TRUE(log.Contains("no slot \"tail\""));
}

// Each faulty part is dropped or corrected alone while the rest loads. The four errors are the
// event at 2 s, moved to the clip's end at 1 s, the animation without a name, the second head
// slot, and the attachment for a tail slot that does not exist.
TEST_F(SkinTest, FaultyDataEntriesAreLeftOut) {
    enginetest::LogCapture log;
    auto data = engine::SkeletonData::Parse(R"({
      "animations": [ {"name": "idle", "duration": 1, "events": [ {"time": 2, "name": "late"} ]}, {"duration": 1} ],
      "slots": [ {"name": "head"}, {"name": "head"} ],
      "skins": [ {"name": "Odd", "attachments": {"tail": "tail", "head": "cap"}} ]
    })",
                                            "inline");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->animations().size(), 1u);
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->events[0].time, 1.0f);
    EXPECT_EQ(data->slots().size(), 1u);
    EXPECT_EQ(*data->FindSkin("Odd")->GetAttachment("head"), "cap");
    EXPECT_EQ(data->FindSkin("Odd")->GetAttachment("tail"), nullptr);
    EXPECT_EQ(log.Count("error: "), 4u) << log.All();
    // Text that parses but is not an object at the top gives no data at all.
    EXPECT_EQ(engine::SkeletonData::Parse("[1, 2]", "list"), nullptr);
}

}  // namespace
