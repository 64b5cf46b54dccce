#include <memory>
#include <string>

#include "core/ObjectPooling.h"
#include "economy/customhero/CustomHeroLook.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The part skins of the custom hero's look, as the custom hero panel names them.
const std::string kBody = "Body/Body";
const std::string kHair = "Hair/Hair";
const std::string kWeapon = "Weapon/Weapon";

// A random look on the class skeleton: body, hair and weapon drawn in that order. It is
// kept for the fight and shown on the lobby's picture of the opponent.
void DressOpponent(ObjectPooling& hub, const std::shared_ptr<const engine::SkeletonData>& skeleton) {
    const int body = engine::Random::RangeInclusive(1, CustomHeroLook::kBodies);
    const int hair = engine::Random::RangeInclusive(1, CustomHeroLook::kHairStyles);
    const int weapon = engine::Random::RangeInclusive(1, CustomHeroLook::kWeapons);
    engine::Skin skin = CustomHeroLook::Compose(*skeleton, kBody, body, kHair, hair, kWeapon, weapon);
    if (engine::SkeletonGraphic* graphic = hub.skeletonNpcCustom.get()) CustomHeroLook::Dress(*graphic, skeleton, skin);
    hub.skinNpcCustom = std::move(skin);
    hub.skeletonDataNpcCustom = skeleton;
}

}  // namespace

void ObjectPooling::SetDataCustomInPvP() {
    const int k = engine::Random::RangeInclusive(0, CustomHeroLook::kClasses - 1);
    idNpcChoose = CustomHeroLook::ClassId(k);
    if (static_cast<size_t>(k) >= listSkeletonClass.size()) {
        engine::Log::Error("PVP opponent: no skeleton for custom class " + std::to_string(k));
        return;
    }
    SkeletonDataReference& reference = listSkeletonClass[static_cast<size_t>(k)];
    if (reference.IsLoaded()) {
        DressOpponent(*this, reference.Asset());
        return;
    }
    std::shared_ptr<engine::AsyncOperation> load = reference.LoadAssetAsync();
    auto finish = [self = engine::Ref<ObjectPooling>(this), reference](engine::AsyncOperation& done) {
        if (!self) return;
        if (!done.succeeded() || !reference.IsLoaded()) {
            engine::Log::Error("PVP opponent: the class skeleton \"" + reference.path() + "\" did not load");
            return;
        }
        DressOpponent(*self, reference.Asset());
    };
    if (load->isDone()) {
        finish(*load);
    } else {
        load->completed = std::move(finish);
    }
}
