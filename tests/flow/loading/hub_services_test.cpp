/*
 * Exercises two lookups that the data hub offers to other screens: the avatar sprite for a fighter
 * id, and the skeleton data for an idle graphic. The avatar is answered at once from the id and
 * the player's class. The skeleton may need a load that ends some frames later, so those checks
 * step the harness between the request and the result.
 */
#include "engine/anim/SkeletonGraphic.h"
#include "flow/loading/SkeletonDataReference.h"
#include "tests/flow/loading/LoadingFixture.h"

namespace loadingtest {
namespace {

using HubServicesTest = LoadingTest;

TEST_F(HubServicesTest, AvatarsOfTheCustomHeroAndOfEveryIdAbove188AreThePlayersOwnClass) {
    Boot();
    hub->UserEmpty.indexClass = 3;
    struct Row {
        int id;
        std::string sprite;
    };
    // 188 and 189 sit on either side of the boundary. Id 1 is the one low id that also takes the
    // class sprite.
    const Row rows[] = {{0, "Avatar/0"},        {12, "Avatar/12"},      {188, "Avatar/188"},   {1, "CustomClass/3"},
                        {189, "CustomClass/3"}, {195, "CustomClass/3"}, {250, "CustomClass/3"}};
    for (const Row& row : rows) EXPECT_EQ(hub->GetAvatarById(row.id), row.sprite) << row.id;

    // The capture starts after the table, so the two messages counted below come from the negative
    // id and from class 9 alone.
    enginetest::LogCapture log;
    EXPECT_EQ(hub->GetAvatarById(-4), "");
    hub->UserEmpty.indexClass = 9;
    EXPECT_EQ(hub->GetAvatarById(1), "");
    EXPECT_EQ(log.Count("No avatar"), 2u);
}

TEST_F(HubServicesTest, AnIdleSkeletonIsGivenOnceLoadedAndAtOnceWhenItAlreadyIs) {
    Boot();
    SkeletonDataReference reference("anim/FighterSkeleton");
    auto* graphic = engine::GameObject::Create("Idle")->AddComponent<engine::SkeletonGraphic>();
    hub->LoadSkeletonIdle(graphic, reference, true);
    EXPECT_FALSE(graphic->enabled()) << "hidden while its data loads";
    EXPECT_EQ(graphic->skeletonData(), nullptr);
    harness.Step(2);
    EXPECT_TRUE(graphic->enabled());
    ASSERT_NE(graphic->skeletonData(), nullptr);
    EXPECT_TRUE(reference.IsLoaded());

    auto* second = engine::GameObject::Create("Idle2")->AddComponent<engine::SkeletonGraphic>();
    hub->LoadSkeletonIdle(second, reference, false);
    EXPECT_EQ(second->skeletonData(), graphic->skeletonData()) << "a loaded asset is given at once";

    // A graphic gone before the load ends is skipped; a missing asset leaves the graphic shown.
    SkeletonDataReference missing("anim/NoSuchSkeleton");
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<engine::SkeletonGraphic>();
    // This needs a reference of its own: the first one is loaded by now and would hand over its
    // data at once, before the graphic is destroyed.
    SkeletonDataReference fresh("anim/FighterSkeleton");
    hub->LoadSkeletonIdle(gone, fresh, true);
    engine::Destroy(gone->gameObject);
    enginetest::LogCapture log;
    hub->LoadSkeletonIdle(second, missing, true);
    // Both pending loads end within these two frames, one for a destroyed graphic and one without
    // an asset. The second graphic must keep the data it was given earlier.
    harness.Step(2);
    EXPECT_TRUE(second->enabled());
    EXPECT_EQ(second->skeletonData(), graphic->skeletonData());
    EXPECT_TRUE(log.Contains("NoSuchSkeleton"));
}

}  // namespace
}  // namespace loadingtest
