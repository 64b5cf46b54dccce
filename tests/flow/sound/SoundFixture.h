/*
 * Gives the sound tests a scene with one SoundManager and a way to read back what a source played.
 * Build must come before any use of sound, which is null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/audio/AudioSource.h"
#include "flow/SoundManager.h"
#include "tests/support/EngineHarness.h"

// What one source played since the last reset, in order.
inline std::vector<engine::AudioSource::Played> PlayedOn(const std::string& source) {
    std::vector<engine::AudioSource::Played> found;
    for (const auto& played : engine::AudioSource::History()) {
        if (played.source == source) found.push_back(played);
    }
    return found;
}

// A scene holding one registered sound manager.
class SoundFixture : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    SoundManager* sound = nullptr;

    void Build(int fxSources) {
        harness.BuildScene("HomeScene", [this, fxSources] { sound = SoundManager::Create(fxSources); });
        harness.Step();
        // Code that reaches the manager through ObjectPooling must get this very instance.
        ASSERT_EQ(ObjectPooling::SoundManager.get(), sound);
    }
};
