/*
 * Replaces a custom fighter's template look with one held by the data hub. The side and the fight
 * mode choose the look, and it is put on only when it is complete. Each failed check logs an error
 * and returns before the fighter is changed.
 */
#include "roster/custom/CustomHeroDressing.h"

#include <memory>
#include <optional>
#include <string>

#include "core/ObjectPooling.h"
#include "economy/customhero/CustomHeroLook.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "fight/BaseController.h"
#include "fight/FightServices.h"

namespace CustomHeroDressing {

namespace {

// A look of the hub: its skeleton data and its skin, always taken as a pair.
struct Look {
    // These refer to the hub's own members, so choosing a look copies nothing; a Look must not
    // outlive its hub.
    const std::shared_ptr<const engine::SkeletonData>& skeleton;
    const std::optional<engine::Skin>& skin;
    const char* name;
};

Look LookFor(const ObjectPooling& hub, bool playerSide) {
    if (!playerSide && FightServices::FightMode() == FightServices::Mode::FakeAIReal) {
        return {hub.skeletonDataNpcCustom, hub.skinNpcCustom, "generated opponent look"};
    }
    // Also reached by the computer's side outside FakeAIReal.
    return {hub.skeletonDataAssetPlayer, hub.skinCustomCharacter, "player look"};
}

}  // namespace

void Dress(BaseController& fighter, bool playerSide) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Custom hero " + fighter.name() + ": no data hub; it keeps its template's look");
        return;
    }
    if (!fighter.skeletonAnim) {
        engine::Log::Error("Custom hero " + fighter.name() + ": no skeleton to dress");
        return;
    }
    const Look look = LookFor(*hub, playerSide);
    // Half a look counts as none: the skin goes with its own skeleton data, and the dereference
    // below needs a filled optional.
    if (!look.skeleton || !look.skin) {
        engine::Log::Error("Custom hero " + fighter.name() + ": the " + look.name +
                           " was never filled; it keeps its template's look");
        return;
    }
    CustomHeroLook::Dress(*fighter.skeletonAnim, look.skeleton, *look.skin);
}

}  // namespace CustomHeroDressing
