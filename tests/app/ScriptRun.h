#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/Runner.h"
#include "engine/core/Assets.h"

namespace apptest {

// One of the game's own play scripts.
inline std::string AssetScript(const std::string& name) { return engine::Assets::Root() + "/play/" + name; }

// Plays the tutorial fight on the profile, as a new player does, so that a script after
// it starts on the home screen.
inline void PlayTheTutorial(const std::string& profile) {
    RunnerOptions tutorial;
    tutorial.profile = profile;
    tutorial.seed = 5;
    tutorial.script = AssetScript("tutorial.play");
    ASSERT_EQ(RunHeadless(tutorial), kRunCompleted) << "the tutorial fight on a fresh profile";
}

}  // namespace apptest
