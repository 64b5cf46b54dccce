/*
 * Asks one kept finder object the same question after each scene change and compares it with a new
 * scene-wide search, so an answer held over from before a rig was switched off or destroyed shows
 * as a mismatch.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/CameraShake.h"
#include "fight/KeptFind.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::CameraShake;
using engine::GameObject;

class KeptFindTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{1};
    CameraShake* first = nullptr;
    CameraShake* second = nullptr;

    void SetUp() override {
        harness.BuildScene("Rigs", [this] {
            first = GameObject::Create("FirstRig")->AddComponent<CameraShake>();
            second = GameObject::Create("SecondRig")->AddComponent<CameraShake>();
        });
    }
};

// Each step leaves one rig a fresh search would find, or none: the kept one must agree.
TEST_F(KeptFindTest, AgreesWithAFreshSearchAsTheKeptRigGoesOffAndIsDestroyed) {
    KeptFind<CameraShake> find;
    // ASSERT_EQ leaves just this lambda, so after a failed search comparison the test still goes
    // on to its next step.
    const auto agrees = [&find](CameraShake* expected) {
        ASSERT_EQ(engine::FindObjectOfType<CameraShake>(), expected);
        EXPECT_EQ(find.Get(), expected);
    };
    agrees(first);
    first->gameObject->SetActive(false);
    agrees(second);
    engine::Destroy(second->gameObject);
    first->gameObject->SetActive(true);
    harness.Step();
    agrees(first);
    engine::Destroy(first->gameObject);
    harness.Step();
    agrees(nullptr);
}

}  // namespace
