#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/TempFolder.h"
#include "tests/engine/anim/Journal.h"
#include "tests/support/EngineHarness.h"

namespace animtest {

// An engine on the virtual clock, a scratch asset folder and an empty journal.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRecorder(); }

    // An animator on a new object, with the controller written at path.
    engine::Animator* MakeAnimator(const std::string& controller, const std::string& path = "Animators/Test",
                                   const std::string& objectName = "Fighter") {
        assets.WriteJson(path, controller);
        auto* animator = engine::GameObject::Create(objectName)->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator->SetController(path));
        return animator;
    }

    static std::string StateOf(const engine::Animator* animator) {
        return animator->GetCurrentAnimatorStateInfo().name;
    }
    static float TimeOf(const engine::Animator* animator) {
        return animator->GetCurrentAnimatorStateInfo().normalizedTime;
    }

    enginetest::EngineHarness harness;
    enginetest::TempAssets assets;
};

}  // namespace animtest
