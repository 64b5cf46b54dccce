/*
 * Each probe does its work from an engine callback and reports to the log, apart from the frame
 * rate probe, which writes into a text. Two of them wait: one through a call made by name, the
 * other in a coroutine that counts real time because game time has just been stopped.
 */
#include "devtools/TimeProbes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/TextFormat.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/ui/Text.h"

void ShowTime::Start() {
    // Writing a date as a short date and reading it back drops its time of day.
    const engine::DateTime tomorrow = engine::OS::Now().AddDays(1);
    // The offset is passed along so that midnight is meant in the same zone as tomorrow. If the
    // parts give no date, the log falls back to tomorrow with its time of day.
    const auto midnight = engine::DateTime::FromParts(tomorrow.Year(), tomorrow.Month(), tomorrow.Day(), 0, 0, 0,
                                                      tomorrow.offsetMinutes());
    engine::Log::Info("Tomorrow:" + (midnight ? midnight->ToString() : tomorrow.ToString()));
}

void TestConvertTime::Start() {
    const auto parsed = engine::DateTime::Parse(kText);
    if (!parsed) {
        engine::Log::Error(std::string("TestConvertTime: \"") + kText +
                           "\" is not a round-trip date: " + parsed.error());
        return;
    }
    engine::Log::Info("Time:" + parsed.value().ToString());
}

// Invoke looks the method up by this string, so it must match the one used in Start.
ENGINE_DEFINE_METHODS(TestInvoke, engine::Component, engine::Method("Test", &TestInvoke::Test))

void TestInvoke::Start() { Invoke("Test", 2.0f); }

void TestInvoke::Test() { engine::Log::Info("Test"); }

void ParticleTrigger::Start() {
    engine::Time::SetTimeScale(0);
    StartCoroutine(IeWait());
}

engine::Routine ParticleTrigger::IeWait() {
    // A wait in game time would never end at time scale 0.
    co_await engine::WaitForSecondsRealtime(2.0f);
    engine::Log::Info("HERE");
}

void FPSDisplay::Start() {
    if (!text) text = GetComponent<engine::Text>();
}

void FPSDisplay::Update() {
    // Each frame moves the average a tenth of the way to the newest frame time. From 0, steady
    // frames of 0.02 s give 0.002, then 0.0038, so the reading starts at 500 and falls toward 50.
    deltaTime_ += (engine::Time::unscaledDeltaTime() - deltaTime_) * 0.1f;
    if (text && deltaTime_ > 0) text->text = engine::TextFormat::FormatComposite("{0:0}", 1.0f / deltaTime_);
}
