/*
 * Checks the object tree of the engine: looking up components by type, switching objects on and
 * off, tags and layers, searches by name and path, nested transforms and weak references. Tests
 * build small trees with GameObject::Create, change them, and compare the answers with pointers
 * kept from the building. The fixture holds a harness, so the engine is up before a test body runs
 * and goes down after it. Bad input is judged by two things together: the value returned or left
 * behind, and the error found in a log capture that was opened before the call.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Empty types are enough, as lookups go by type alone. BossHealth derives from Health so that a
// query for the base can be seen to find the derived one.
class Health : public engine::Component {};
class Armour : public engine::Component {};
class BossHealth : public Health {};

// Compares per axis with a small tolerance, because rotation and scale in float leave rounding
// errors. EXPECT rather than ASSERT lets one failure report all three axes.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ObjectsTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so objects and names from one test are not
    // meant to reach the next.
    enginetest::EngineHarness harness;
};

TEST_F(ObjectsTest, GetComponentFindsDerivedTypesOnTheObjectOnly) {
    auto* go = GameObject::Create("Fighter");
    auto* child = GameObject::Create("Weapon", go->transform);
    auto* boss = go->AddComponent<BossHealth>();
    child->AddComponent<Armour>();

    EXPECT_EQ(go->GetComponent<Health>(), boss);
    EXPECT_EQ(go->GetComponent<BossHealth>(), boss);
    EXPECT_EQ(go->GetComponent<Armour>(), nullptr) << "children are not searched";
    EXPECT_EQ(boss->GetComponent<Transform>(), go->transform);
    // The two are the BossHealth and the Transform, which the object has without asking for it.
    EXPECT_EQ(go->GetComponents<engine::Component>().size(), 2u);
}

TEST_F(ObjectsTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    auto* root = GameObject::Create("Root");
    auto* hidden = GameObject::Create("Hidden", root->transform);
    auto* leaf = GameObject::Create("Leaf", hidden->transform);
    auto* armour = leaf->AddComponent<Armour>();
    // Only the middle object is switched off. The leaf keeps its own flag, yet the search must not
    // reach through its hidden parent.
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Armour>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Armour>(true), armour);
    EXPECT_TRUE(root->GetComponentsInChildren<Armour>().empty());
    EXPECT_EQ(root->GetComponentsInChildren<Armour>(true).size(), 1u);

    hidden->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<Armour>(), armour);
}

TEST_F(ObjectsTest, GetComponentInChildrenLooksAtTheObjectFirstThenDepthFirst) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform);
    auto* aa = GameObject::Create("AA", a->transform);
    auto* b = GameObject::Create("B", root->transform);
    // This armour lies two levels down and the one on B only one level. A breadth-first search
    // would return B's; depth-first goes down through A to AA before it looks at B.
    auto* deep = aa->AddComponent<Armour>();
    b->AddComponent<Armour>();

    EXPECT_EQ(root->GetComponentInChildren<Armour>(), deep);
    // Added last, yet found first: the object's own components come before those of its children.
    auto* own = root->AddComponent<Armour>();
    EXPECT_EQ(root->GetComponentInChildren<Armour>(), own);
}

TEST_F(ObjectsTest, GetComponentInParentWalksUpToTheRoot) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->transform);
    auto* leaf = GameObject::Create("Leaf", mid->transform);
    auto* health = root->AddComponent<Health>();
    auto* armour = leaf->AddComponent<Armour>();

    EXPECT_EQ(leaf->GetComponentInParent<Health>(), health);
    EXPECT_EQ(armour->GetComponentInParent<Armour>(), armour) << "the object itself comes first";
    // The leaf's armour lies below mid, and the search only goes up.
    EXPECT_EQ(mid->GetComponentInParent<Armour>(), nullptr);
    EXPECT_EQ(leaf->transform->root(), root->transform);
    // A top object is its own root, so root() gives no null here.
    EXPECT_EQ(root->transform->root(), root->transform);
}

TEST_F(ObjectsTest, ActiveInHierarchyFollowsEveryAncestor) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform);
    root->SetActive(false);
    // activeSelf is the object's own flag; activeInHierarchy also needs its ancestors to be on.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag changes while the root is off, so switching the root on again must not
    // bring the child back.
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(ObjectsTest, TagsAndNamesAreReadAndWritten) {
    auto* go = GameObject::Create("Player");
    EXPECT_EQ(go->tag, "Untagged");
    go->tag = "Player";
    go->name = "Hero";
    auto* health = go->AddComponent<Health>();
    // Asked for a name or a tag, the component answers with that of its object.
    EXPECT_EQ(health->name(), "Hero");
    EXPECT_TRUE(health->CompareTag("Player"));
    EXPECT_FALSE(go->CompareTag("Enemy"));

    auto* enemy = GameObject::Create("Enemy");
    enemy->tag = "Enemy";
    auto* sleeping = GameObject::Create("Enemy2");
    sleeping->tag = "Enemy";
    sleeping->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), enemy);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u) << "inactive objects are not found";
    EXPECT_EQ(GameObject::FindWithTag("Boss"), nullptr);
}

TEST_F(ObjectsTest, LayersHaveNamesAndMasksAreBuiltFromThem) {
    // Names are set through static calls and stay until the reset at the end of this test.
    engine::LayerMask::SetLayerName(8, "Player");
    engine::LayerMask::SetLayerName(9, "HitBox");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(engine::LayerMask::LayerToName(9), "HitBox");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nothing"), -1);
    // Layer n is bit n, so 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(engine::LayerMask::GetMask({"Player", "HitBox"}), (1 << 8) | (1 << 9));
    {
        // The inner scope ends this capture before the second one below begins.
        enginetest::LogCapture log;
        engine::Log::SetDiagnosticsEnabled(false);  // as the game runs
        // Default is layer 0 and gives 1 << 0 = 1. The -1 of the unknown name must not end up as a
        // bit.
        EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Nothing"}), 1) << "unknown names add nothing";
        engine::Log::SetDiagnosticsEnabled(true);
        EXPECT_TRUE(log.Contains("no layer named \"Nothing\"")) << "a misspelt layer is an error, never silenced";
    }

    enginetest::LogCapture log;
    // A mask of 32 bits has places 0 to 31, so 32 is the first number past the end.
    engine::LayerMask::SetLayerName(32, "Out");
    EXPECT_TRUE(log.Contains("error"));
    engine::Engine::Reset();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), -1) << "reset restores the built-in names";
}

TEST_F(ObjectsTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* hidden = GameObject::Create("Hidden");
    auto* first = hidden->AddComponent<Health>();
    hidden->SetActive(false);
    auto* shown = GameObject::Create("Shown");
    auto* second = shown->AddComponent<BossHealth>();

    // The hidden object was created first, so this passes only if inactive ones are really
    // skipped. The BossHealth counts as a Health.
    EXPECT_EQ(engine::FindObjectOfType<Health>(), second);
    EXPECT_EQ(engine::FindObjectOfType<Health>(true), first);
    EXPECT_EQ(engine::FindObjectsOfType<Health>(true).size(), 2u);
    EXPECT_EQ(engine::FindObjectOfType<Armour>(), nullptr);
}

TEST_F(ObjectsTest, FindByNameAndByPath) {
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", canvas->transform);
    auto* button = GameObject::Create("Button", panel->transform);
    auto* other = GameObject::Create("Other");
    // A second Button under another parent, so that the bare name would not be enough to tell
    // which one is meant.
    GameObject::Create("Button", other->transform);

    EXPECT_EQ(GameObject::Find("Canvas"), canvas);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Missing"), nullptr);
    // This path starts below the canvas, while GameObject::Find starts with the name of the top
    // object.
    EXPECT_EQ(canvas->transform->Find("Panel/Button"), button->transform);
    EXPECT_EQ(canvas->transform->Find("Button"), nullptr) << "a name is looked up among direct children";

    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(canvas->transform->Find("Panel/Button"), button->transform) << "the transform finds them still";
}

TEST_F(ObjectsTest, ChildrenKeepTheirOrder) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform);
    auto* b = GameObject::Create("B", root->transform);
    auto* c = GameObject::Create("C", root->transform);

    ASSERT_EQ(root->transform->childCount(), 3);
    EXPECT_EQ(root->transform->GetChild(0), a->transform);
    EXPECT_EQ(root->transform->GetChild(2), c->transform);
    // The order goes from A, B, C to C, A, B, so A now has index 1.
    c->transform->SetAsFirstSibling();
    EXPECT_EQ(root->transform->GetChild(0), c->transform);
    EXPECT_EQ(a->transform->GetSiblingIndex(), 1);
    // Now the order is C, B, A.
    a->transform->SetAsLastSibling();
    EXPECT_EQ(root->transform->GetChild(2), a->transform);
    EXPECT_EQ(b->transform->parent(), root->transform);

    enginetest::LogCapture log;
    // Valid indices are 0 to 2. One past the end and a negative one both give null and log one
    // error each, hence the count of two.
    EXPECT_EQ(root->transform->GetChild(3), nullptr);
    EXPECT_EQ(root->transform->GetChild(-1), nullptr);
    EXPECT_EQ(log.Count("error"), 2u);
}

TEST_F(ObjectsTest, WorldPositionGoesThroughAScaledAndRotatedParent) {
    auto* parent = GameObject::Create("Parent");
    parent->transform->SetPosition({10, 0, 0});
    parent->transform->SetLocalEulerAngles({0, 0, 90});
    parent->transform->SetLocalScale({2, 3, 1});
    auto* child = GameObject::Create("Child", parent->transform);
    child->transform->SetLocalPosition({1, 1, 0});

    // Scaled to (2, 3), turned a quarter anticlockwise to (-3, 2), then moved.
    ExpectNear(child->transform->position(), {7, 2, 0});
    // The child has no rotation of its own, so its world angle is the parent's.
    ExpectNear(child->transform->eulerAngles(), {0, 0, 90});
    ExpectNear(child->transform->InverseTransformPoint(child->transform->position()), {0, 0, 0});

    // The way back undoes the steps in reverse: the offset (0, 4) is turned back to (4, 0), then
    // divided by (2, 3) to give (2, 0).
    child->transform->SetPosition({10, 4, 0});
    ExpectNear(child->transform->localPosition(), {2, 0, 0});
}

TEST_F(ObjectsTest, SetParentKeepsTheWorldPlaceUnlessToldNot) {
    auto* parent = GameObject::Create("Parent");
    parent->transform->SetPosition({5, 5, 0});
    parent->transform->SetLocalEulerAngles({0, 0, 180});
    parent->transform->SetLocalScale({2, 2, 1});
    auto* item = GameObject::Create("Item");
    item->transform->SetPosition({6, 5, 0});

    item->transform->SetParent(parent->transform);
    ExpectNear(item->transform->position(), {6, 5, 0});
    // The world offset (1, 0) turned back by 180 degrees is (-1, 0), and halved by the scale it is
    // (-0.5, 0). Local scale and rotation must also change for the next two checks to hold.
    ExpectNear(item->transform->localPosition(), {-0.5f, 0, 0});
    ExpectNear(item->transform->lossyScale(), {1, 1, 1});
    ExpectNear(item->transform->right(), {1, 0, 0});

    // A null parent moves the item to the top level, and the old parent must drop it from its
    // children.
    item->transform->SetParent(nullptr);
    ExpectNear(item->transform->position(), {6, 5, 0});
    EXPECT_EQ(parent->transform->childCount(), 0);

    // With false the local numbers stay and the world place moves: (6, 5) is scaled to (12, 10),
    // turned to (-12, -10), then moved by (5, 5) to (-7, -5).
    item->transform->SetParent(parent->transform, false);
    ExpectNear(item->transform->localPosition(), {6, 5, 0});
    ExpectNear(item->transform->position(), {-7, -5, 0});
}

TEST_F(ObjectsTest, SetParentRefusesACycle) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform);
    enginetest::LogCapture log;
    // With this link each would be the other's ancestor, and a walk up to the root would not end.
    // The call must leave both parent links as they were.
    root->transform->SetParent(child->transform);
    EXPECT_TRUE(log.Contains("error"));
    EXPECT_EQ(root->transform->parent(), nullptr);
    EXPECT_EQ(child->transform->parent(), root->transform);
}

TEST_F(ObjectsTest, SetParentUnderAnInactiveParentDeactivatesInHierarchy) {
    auto* box = GameObject::Create("Box");
    box->SetActive(false);
    auto* item = GameObject::Create("Item");
    // The item takes on the state of its new parent at once, without a frame step, while its own
    // flag stays on.
    item->transform->SetParent(box->transform);
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_TRUE(item->activeSelf());
}

TEST_F(ObjectsTest, RefReadsNullOnceItsTargetIsDestroyed) {
    auto* go = GameObject::Create("Target");
    auto* health = go->AddComponent<BossHealth>();
    engine::Ref<GameObject> object(go);
    engine::Ref<BossHealth> boss(health);
    // A reference to a derived type converts to one to its base and must lose its target at the
    // same time.
    engine::Ref<Health> asBase = boss;
    engine::Ref<Armour> empty;

    engine::Destroy(go);
    EXPECT_EQ(object.get(), go) << "the object lives to the end of the frame";
    EXPECT_TRUE(go->IsDestroyPending());
    // Destroy only marks the object. The step carries it out, and the references to its component
    // read null too, though only the object was named.
    harness.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(boss.get(), nullptr);
    EXPECT_EQ(asBase.get(), nullptr);
    EXPECT_FALSE(empty);
    EXPECT_NE(boss.Raw(), nullptr) << "the raw address stays for identity checks only";
}

}  // namespace
