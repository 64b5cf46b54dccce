/*
 * Checks how CanvasGroups on nested objects combine for whatever sits below them. A test builds
 * the harness first and then a Nest, sets fields on its groups, and asks either the static
 * queries, which start from an object, or the methods of one group. Alpha is a product over the
 * enclosing groups, while a single group that is not interactable is enough to refuse a click.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;

// Canvas > Panel > Leaf, a group on each of the first two.
struct Nest {
    // Members are initialised in the order they are declared, so each parent exists before a child
    // takes its transform. Keep that order when adding objects.
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform);
    GameObject* leaf = GameObject::Create("Leaf", panel->transform);
    CanvasGroup* outer = canvas->AddComponent<CanvasGroup>();
    CanvasGroup* inner = panel->AddComponent<CanvasGroup>();
};

TEST(CanvasGroup, NestedAlphasMultiplyAndOnlyExactlyOneIsFullyShown) {
    struct Case {
        float outer, inner;
        float effective;
        bool fullyShown;
    };
    // 0.5 times 0.5 gives 0.25, and 1.5 counts as 1. The 0.999 rows show that nothing close to 1
    // is rounded up to fully shown.
    const Case cases[] = {
        {1, 1, 1, true},  {0.5f, 0.5f, 0.25f, false}, {1, 0.999f, 0.999f, false}, {0.999f, 1, 0.999f, false},
        {0, 1, 0, false}, {1.5f, 1, 1, true},  // alpha is taken within 0..1
    };
    for (const Case& c : cases) {
        enginetest::EngineHarness harness;
        Nest nest;
        nest.outer->alpha = c.outer;
        nest.inner->alpha = c.inner;
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlphaOf(*nest.leaf), c.effective) << c.outer << " x " << c.inner;
        // Asked of the inner group, yet an outer alpha of 0.999 alone makes it false, so the
        // parents count here too.
        EXPECT_EQ(nest.inner->IsFullyShown(), c.fullyShown) << c.outer << " x " << c.inner;
    }
}

TEST(CanvasGroup, TheInnerGroupSeesItsOwnAlphaTimesItsParentsButNotItsChildrens) {
    enginetest::EngineHarness harness;
    Nest nest;
    nest.outer->alpha = 0.5f;
    auto* below = nest.leaf->AddComponent<CanvasGroup>();
    below->alpha = 0;
    EXPECT_FLOAT_EQ(nest.inner->EffectiveAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(below->EffectiveAlpha(), 0);
}

TEST(CanvasGroup, ADisabledGroupHasNoEffect) {
    enginetest::EngineHarness harness;
    Nest nest;
    // Each field gets the value that would hide or refuse the leaf, so only the disabling below
    // can explain the results.
    nest.outer->alpha = 0;
    nest.outer->interactable = false;
    nest.outer->blocksRaycasts = false;
    nest.outer->SetEnabled(false);
    EXPECT_TRUE(nest.inner->IsFullyShown());
    EXPECT_TRUE(CanvasGroup::InteractableOf(*nest.leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsOf(*nest.leaf));
}

TEST(CanvasGroup, AnyEnclosingGroupThatIsNotInteractableRefusesTheClick) {
    enginetest::EngineHarness harness;
    Nest nest;
    auto* button = nest.leaf->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    nest.outer->interactable = false;  // the inner group's own true does not override it
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);

    nest.outer->interactable = true;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
