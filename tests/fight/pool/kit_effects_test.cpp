#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/hub/HubAsset.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "fight/FighterTemplates.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "fight/projectiles/SkillShoot.h"
#include "roster/kit/KitRegistry.h"
#include "tests/fight/pool/PoolFixture.h"

namespace {

using E = EffectEnum;
using KitEffectsTest = PoolFixture;

// The effect a flying skill's copies show on a hit, as their template names it; empty for
// any other member.
std::string ImpactOf(E member) {
    engine::GameObject* copy = engine::Assets::Instantiate(EffectTemplates::Key(member));
    if (!copy) return {};
    std::string impact;
    if (auto* shot = copy->GetComponent<ShootController>()) impact = shot->stringGetEffect;
    if (auto* projectile = copy->GetComponent<SkillShoot>()) impact = projectile->stringGetEffect;
    if (auto* beam = copy->GetComponent<SkillOrvane>()) impact = beam->stringEffectHit;
    engine::Destroy(copy);
    return impact;
}

// Before each fight the pool is filled from the shared list and from each fighter's own
// list, its stats record's listTagEffect: a key a kit names that neither list holds gives
// the kit's step no copy, and a hit effect a projectile names that neither holds shows
// nothing.
TEST_F(KitEffectsTest, EveryEffectAKitTakesOrItsFlyingSkillsShowIsPooledForItsFighter) {
    ProjectileTemplates::RegisterAll();
    // The campaign elites' records are the story's.
    story = HubAsset::Load<StoryData>("data/StoryData");
    const std::vector<int> ids = KitRegistry::Ids();
    for (int id : {2, 3, 4, 5, 6, 11, 12}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "fighter " << id << " has a kit";
    }
    std::set<std::string> shared;
    for (E member : pool->table().listEffectForAll) shared.insert(Key(member));

    for (int id : ids) {
        SCOPED_TRACE("fighter " + std::to_string(id));
        const std::optional<CharacterPrivateData> stats =
            id < FighterTemplates::kFirstCampaignId ? tuning.GetPrivateData(id) : story.GetPrivateData(id);
        ASSERT_TRUE(stats) << "a kit's fighter has a stats record";
        std::set<std::string> pooled = shared;
        for (E member : stats->listTagEffect) pooled.insert(Key(member));

        const std::vector<std::string> keys = KitRegistry::EffectKeys(id);
        EXPECT_FALSE(keys.empty());
        for (const std::string& key : keys) {
            EXPECT_TRUE(pooled.count(key)) << key << " is not pooled for the fighter";
            const std::optional<E> member = engine::EnumNames<E>::Parse(key);
            ASSERT_TRUE(member) << key << " is no pool key";
            const std::string impact = ImpactOf(*member);
            if (!impact.empty()) {
                EXPECT_TRUE(pooled.count(impact)) << impact << ", the hit effect of " << key;
            }
        }
    }
}

}  // namespace
