/*
 * Runs small probe components in a stepped engine and checks them mostly by the lines they log.
 * Each test builds the objects a probe needs, attaches it, and lets frames pass through the
 * harness, whose steps count real seconds; probes that use game time also depend on the time
 * scale. Web replies come from a local ReplyServer, and StepUntilLogged keeps frames going until
 * they arrive. The fixture's log is shared by a whole test, so lines from an earlier part still
 * count later in it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "devtools/AssetProbes.h"
#include "devtools/CollisionProbes.h"
#include "devtools/PauseProbes.h"
#include "devtools/TestCollisionParticle.h"
#include "devtools/TestScaleLengh.h"
#include "devtools/TextProbes.h"
#include "devtools/TimeProbes.h"
#include "devtools/WebProbes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/fx/CameraShake.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/os/OS.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;

namespace {

class ProbesTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    enginetest::LogCapture log;

    template <class T>
    static T* Create(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }

    // A reply arrives on the web client's worker thread, so frames are stepped, yielding
    // to it, until the line is logged; the bound is generous because frames are cheap.
    bool StepUntilLogged(const std::string& text) {
        return harness.StepUntil(
            [&] {
                std::this_thread::yield();
                return log.Contains(text);
            },
            1'000'000);
    }
};

// A loopback web server answering every GET with one reply.
class ReplyServer {
public:
    ReplyServer(int status, std::string body) {
        server_.Get(".*", [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
        // Binding comes before the thread starts, so address() has the real port as soon as the
        // constructor is done.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Waits for the server to run before stopping it: httplib's stop does nothing on a server that
    // is not yet running, and the join would then wait forever. The join itself must happen, since
    // destroying a thread that is still joinable ends the program.
    ~ReplyServer() {
        while (!server_.is_running()) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Two seconds of game time last 2 / 0.5 = 4 real seconds at half speed, hence the second case's
// window of 3.95 to 4.05.
TEST_F(ProbesTest, TestInvokeCallsTestAfterTwoSecondsOfGameTime) {
    struct Case {
        float timeScale;
        double notYet, byThen;  // real seconds
    };
    for (const Case c : {Case{1, 1.95, 2.05}, Case{0.5f, 3.95, 4.05}}) {
        SCOPED_TRACE(c.timeScale);
        enginetest::EngineHarness fresh;
        enginetest::LogCapture lines;
        engine::Time::SetTimeScale(c.timeScale);
        Create<TestInvoke>("Invoke");
        fresh.StepSeconds(c.notYet);
        EXPECT_FALSE(lines.Contains("info: Test")) << lines.All();
        fresh.StepSeconds(c.byThen - c.notYet);
        EXPECT_EQ(lines.Count("info: Test"), 1u) << lines.All();
        // At full speed this runs to 5.05 seconds, past the fourth second, when a call repeated
        // every two seconds would show again.
        fresh.StepSeconds(3);
        EXPECT_EQ(lines.Count("info: Test"), 1u);
    }
}

TEST_F(ProbesTest, TestFormatPadsTheNumberToThreeDigits) {
    auto* format = Create<TestFormat>("Format");
    // The width of three is a minimum and leaves out the sign: 1234 is not cut, and -5 gets three
    // digits after its minus.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "AOJFOJ_000"}, {7, "AOJFOJ_007"}, {42, "AOJFOJ_042"}, {1234, "AOJFOJ_1234"}, {-5, "AOJFOJ_-005"}};
    for (const auto& [number, text] : cases) {
        format->number = number;
        EXPECT_TRUE(format->CallMethod("Show"));
        EXPECT_EQ(log.lines().back(), "info: " + text);
    }
}

// A stream of particles aimed by the probe at a skill projectile above it: every notice
// reaches the projectile, but the probe counts only the first three.
TEST_F(ProbesTest, TestCollisionParticleCountsAtMostMaxCollisionNumberHits) {
    // The two names must be known before the probe turns them into its mask, checked below as 256
    // + 512 = 768.
    engine::LayerMask::SetLayerName(8, "SkillPlayer");
    engine::LayerMask::SetLayerName(9, "SkillEnemy");
    GameObject* projectile = GameObject::Create("Projectile");
    projectile->layer = 8;
    projectile->transform->SetPosition({0, 3, 0});
    projectile->AddComponent<engine::BoxCollider2D>()->size = {2, 0.5f};
    projectile->AddComponent<TestRd>();
    // Where the particles would go unturned; its layer is outside the probe's mask anyway.
    GameObject* decoy = GameObject::Create("Decoy");
    decoy->transform->SetPosition({3, 0, 0});
    decoy->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 2};
    decoy->AddComponent<TestCollisionPar>();

    GameObject* emitter = GameObject::Create("Emitter");
    auto* particles = emitter->AddComponent<engine::ParticleSystem>();
    // The projectile's lower edge is at 3 - 0.25 = 2.75, which a particle at speed 10 reaches in
    // about 0.28 of its 1 second of life. Ten particles a second for two seconds leave ample hits
    // above the five asked for.
    particles->main.startSpeed = 10;
    particles->main.startLifetime = 1;
    particles->emission.rateOverTime = 10;
    particles->shape.angle = 0;
    particles->collision.enabled = true;
    particles->collision.lifetimeLoss = 1;
    auto* probe = emitter->AddComponent<TestCollisionParticle>();
    probe->targetTranform = projectile->transform;

    harness.StepSeconds(2);

    // The target is straight above the emitter, a quarter turn from the +x direction of the decoy.
    EXPECT_NEAR(emitter->transform->eulerAngles().z, 90, 0.01);
    EXPECT_EQ(particles->collision.collidesWith, (1 << 8) | (1 << 9));
    EXPECT_GT(log.Count("Collison Par"), 5u) << log.All();
    EXPECT_EQ(probe->countCollision(), 3);
    EXPECT_EQ(log.Count("info: Here"), 3u) << log.All();
}

TEST_F(ProbesTest, ParticleTriggerWaitsTwoSecondsOfRealTimeWhileTheClockStands) {
    Create<ParticleTrigger>("Trigger");
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float gameTime = engine::Time::time();
    harness.StepSeconds(1.9);
    EXPECT_FALSE(log.Contains("HERE"));
    harness.StepSeconds(0.15);
    EXPECT_EQ(log.Count("info: HERE"), 1u);
    EXPECT_EQ(engine::Time::time(), gameTime);
}

TEST_F(ProbesTest, TestConvertTimeReportsTheFormatErrorAndGoesOn) {
    auto* probe = Create<TestConvertTime>("ConvertTime");
    harness.Step(3);
    EXPECT_TRUE(log.Contains("error: TestConvertTime: \"2/18/2022 10:00:29 AM\" is not a round-trip date"))
        << log.All();
    EXPECT_FALSE(log.Contains("info: Time:"));
    EXPECT_TRUE(probe->gameObject->activeInHierarchy());
}

TEST_F(ProbesTest, ShowTimeLogsTomorrowAtMidnight) {
    // Two hours east of UTC the date is already January 1, so tomorrow is January 2; counting from
    // the UTC date would give January 1.
    engine::OS::SetTimeZoneOffset(120);
    engine::OS::SetFixedClock(1'767'225'599'000'000);  // 2025-12-31 23:59:59 UTC, 01:59:59 local
    Create<ShowTime>("ShowTime");
    harness.Step();
    EXPECT_TRUE(log.Contains("info: Tomorrow:2026-01-02T00:00:00.0000000+02:00")) << log.All();
}

TEST_F(ProbesTest, TestTextMeshTypesOverFiveSecondsAndSkipStopsIt) {
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    text->text = "old";
    auto* probe = label->AddComponent<TestTextMesh>();
    probe->stringShow = "<color=red>Hi</color> there";

    probe->ShowText();
    EXPECT_EQ(text->text, "");
    // Half of the five seconds: some of the 8 visible characters of Hi there are shown, but not
    // all. VisibleText is compared because the tags are not part of that count.
    harness.StepSeconds(2.5);
    const std::string half = text->VisibleText();
    EXPECT_FALSE(half.empty());
    EXPECT_LT(half.size(), std::string("Hi there").size());
    harness.StepSeconds(2.6);
    EXPECT_EQ(text->text, probe->stringShow);

    probe->ShowText();
    harness.StepSeconds(1);
    probe->Skip();
    EXPECT_EQ(text->text, "");
    // Waits past the four seconds of typing that were left, so an empty text means that it was
    // stopped and not just cleared.
    harness.StepSeconds(5);
    EXPECT_EQ(text->text, "");
}

TEST_F(ProbesTest, TestScaleLenghGrowsTheBeamUntilEighteenOrBlocked) {
    GameObject* beam = GameObject::Create("Beam");
    // Kept inactive while it is put together, so the probe is first enabled with the collider and
    // renderer in place.
    beam->SetActive(false);
    auto* box = beam->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    auto* stretch = beam->AddComponent<engine::ParticleSystemRenderer>();
    auto* probe = beam->AddComponent<TestScaleLengh>();
    beam->SetActive(true);

    harness.StepSeconds(1);
    // The box starts 2 wide, so a length near 12 means growth of about 10 a second; 18 is then
    // passed well within the next two seconds.
    EXPECT_GT(probe->length, 11.0f);
    EXPECT_LT(probe->length, 13.0f);
    EXPECT_FLOAT_EQ(stretch->lengthScale, probe->length);
    // An offset of half the width keeps the near edge at the beam's origin while the far edge
    // moves out.
    EXPECT_FLOAT_EQ(box->offset.x, box->size.x * 0.5f);
    EXPECT_EQ(box->size.y, 1);
    harness.StepSeconds(2);
    EXPECT_GE(probe->length, 18.0f);
    EXPECT_LT(box->size.x, 18.0f);

    // Shown again it starts over; once blocked it stops growing.
    beam->SetActive(false);
    beam->SetActive(true);
    EXPECT_EQ(box->size.x, 2.0f);
    harness.StepSeconds(0.5);
    probe->isBlock = true;
    const float blockedAt = probe->length;
    harness.StepSeconds(1);
    // The allowance covers one frame of growth: about 10 / 60 = 0.17.
    EXPECT_LE(probe->length, blockedAt + 0.2f);
}

TEST_F(ProbesTest, TriggerProbesLogWhatEntersThem) {
    GameObject* sensor = GameObject::Create("Sensor");
    auto* own = sensor->AddComponent<engine::BoxCollider2D>();
    own->isTrigger = true;
    own->size = {2, 2};
    sensor->AddComponent<CheckCollision>();
    sensor->AddComponent<GetContactPoint>();
    GameObject* floor = GameObject::Create("Floor");
    floor->tag = "Ground";
    // The sensor covers x from -1 to 1 and the floor from 0.5 to 2.5, so they overlap from 0.5 to
    // 1, whose middle is the point (0.75, 0.0) expected below.
    floor->transform->SetPosition({1.5f, 0, 0});
    floor->AddComponent<engine::BoxCollider2D>()->size = {2, 1};

    harness.Step(3);

    EXPECT_TRUE(log.Contains("info: Floor")) << log.All();
    EXPECT_TRUE(log.Contains("info: Here:"));
    EXPECT_TRUE(log.Contains("info: Count Contact:1"));
    EXPECT_TRUE(log.Contains("info: Pos Point:(0.75, 0.0)")) << log.All();
    EXPECT_TRUE(log.Contains("info: Pos Point:(0.0, 0.0)"));
}

TEST_F(ProbesTest, TestPauseShakeShakesTheCameraWhileTheClockStands) {
    auto* camera = Create<engine::CameraShake>("Camera");
    // The probe names its preset by kPreset, so it must be registered before Shake is called; the
    // default settings have to run out within the half second stepped below.
    camera->RegisterPreset(TestPauseShake::kPreset, {});
    auto* probe = Create<TestPauseShake>("PauseShake");
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);

    EXPECT_TRUE(probe->CallMethod("Shake"));
    EXPECT_TRUE(log.Contains("info: Here"));
    EXPECT_TRUE(camera->isShaking());
    harness.StepSeconds(0.5);
    EXPECT_FALSE(camera->isShaking()) << "the preset runs out in real time";
}

TEST_F(ProbesTest, FPSDisplayShowsTheSmoothedFrameRate) {
    GameObject* display = GameObject::Create("Fps");
    auto* text = display->AddComponent<engine::Text>();
    display->AddComponent<FPSDisplay>();
    engine::Time::SetTimeScale(0);  // the rate is of real frames
    // Long enough for the smoothing to settle on the harness's 60 frames a second.
    harness.StepSeconds(2);
    EXPECT_EQ(text->text, "60");
}

TEST_F(ProbesTest, NewBehaviourScriptLogsShowWhenItsButtonIsClicked) {
    GameObject* object = GameObject::Create("Button");
    auto* button = object->AddComponent<engine::Button>();
    auto* probe = object->AddComponent<NewBehaviourScript>();
    harness.Step();
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(log.Count("info: Show"), 1u);

    engine::Destroy(probe);
    harness.Step();
    button->Click();
    EXPECT_EQ(log.Count("info: Show"), 1u);
}

TEST_F(ProbesTest, ReadDataAndLoadTemplatesUseTheAssets) {
    enginetest::TempAssets assets;
    // The probe logs the Name and the Country of this row, hence Linh 4.
    assets.Write("Data/FakeData1.json", R"([{"Name":"Linh","Score":120,"Country":4,"Avatar":2,"Email":""}])");
    engine::Assets::RegisterTemplate("NPC/78", [](GameObject&) {});
    Create<ReadData>("Read");
    auto* templates = Create<LoadTemplates>("Templates");
    harness.Step();
    EXPECT_TRUE(log.Contains("info: Linh 4")) << log.All();

    templates->LoadTemplatesTest();
    EXPECT_TRUE(harness.StepUntil([this] { return log.Contains("info: OK"); }, 10));

    assets.Write("Data/FakeData1.json", "[]");
    Create<ReadData>("Empty");
    harness.Step();
    EXPECT_TRUE(log.Contains("error: ReadData: \"Data/FakeData1\" holds no opponents")) << log.All();
}

TEST_F(ProbesTest, GeoCountryLogsTheCountryOrTheError) {
    {
        // Each server lives only for its block. The first address ends in a slash and the second
        // does not, and both must work.
        ReplyServer server(200, R"({"country_name":"Viet Nam","ip":"127.0.0.1"})");
        engine::Settings::Set(GeoCountry::kSetting, server.address() + "/");
        Create<GeoCountry>("Geo");
        ASSERT_TRUE(StepUntilLogged("Viet Nam")) << log.All();
        EXPECT_TRUE(log.Contains("error: Viet Nam"));
        EXPECT_TRUE(log.Contains("info: {\"country_name\""));
    }
    {
        ReplyServer server(503, "busy");
        engine::Settings::Set(GeoCountry::kSetting, server.address());
        Create<GeoCountry>("Geo");
        ASSERT_TRUE(StepUntilLogged("error: GeoCountry: HTTP 503")) << log.All();
    }
    // With no address there is no reply to wait for, so a single frame is enough.
    engine::Settings::Set(GeoCountry::kSetting, nullptr);
    Create<GeoCountry>("Geo");
    harness.Step();
    EXPECT_TRUE(log.Contains("error: GeoCountry: no geo-IP service address")) << log.All();
}

TEST_F(ProbesTest, ConvertTestReadsUserAvatarOrReportsWhyNot) {
    auto* probe = Create<ConvertTest>("Convert");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"user":{"avatar":12}})", "info: 12"},
        {R"({"user":{"name":"x"}})", "error: ConvertTest: str has no user.avatar"},
        {R"([1])", "error: ConvertTest: str has no user.avatar"},
        {"{", "error: ConvertTest: str is not JSON"},
    };
    for (const auto& [text, line] : cases) {
        probe->str = text;
        probe->ConvertJsonObject();
        // rfind from position 0 can match only at the start, so this tests for a prefix and lets
        // the line carry more detail after it.
        EXPECT_EQ(log.lines().back().rfind(line, 0), 0u) << log.lines().back();
    }
}

}  // namespace
