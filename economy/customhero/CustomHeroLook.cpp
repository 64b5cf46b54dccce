/*
 * Builds a hero's look by merging named skins into one new skin and putting that on a graphic.
 * Compose only creates the skin; Wear applies it to the skeleton already in place, and Dress
 * changes the skeleton first and then calls Wear.
 */
#include "economy/customhero/CustomHeroLook.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Log.h"

namespace CustomHeroLook {

namespace {

void AddPart(engine::Skin& into, const engine::SkeletonData& skeleton, const std::string& name) {
    if (const engine::Skin* part = skeleton.FindSkin(name)) {
        into.AddSkin(*part);
    } else {
        engine::Log::Error("Custom hero: the skeleton \"" + skeleton.source() + "\" has no skin \"" + name +
                           "\"; that part is left out");
    }
}

}  // namespace

engine::Skin Compose(const engine::SkeletonData& skeleton, const std::string& pathArmor, int indexArmor,
                     const std::string& pathHair, int indexHair, const std::string& pathWeapon, int indexWeapon) {
    engine::Skin skin(kComposedSkinName);
    // The index is appended as it is, without a range check: prefix "body/" with 3 looks up
    // "body/3", and a number with no such skin ends in AddPart's error.
    AddPart(skin, skeleton, pathArmor + std::to_string(indexArmor));
    AddPart(skin, skeleton, pathHair + std::to_string(indexHair));
    AddPart(skin, skeleton, pathWeapon + std::to_string(indexWeapon));
    return skin;
}

void Wear(engine::SkeletonComponent& graphic, const engine::Skin& skin) {
    graphic.skeleton().SetSkin(skin);
    // Slots can still hold attachments from the previous skin; the reset makes them take theirs
    // from the new one.
    graphic.skeleton().SetSlotsToSetupPose();
}

void Dress(engine::SkeletonComponent& graphic, const std::shared_ptr<const engine::SkeletonData>& skeleton,
           const engine::Skin& skin) {
    // Without a skeleton the graphic keeps its present look.
    if (!skeleton) return;
    // The skeleton goes first, because Wear dresses whichever one the graphic holds.
    graphic.SetSkeletonData(skeleton);
    Wear(graphic, skin);
}

}  // namespace CustomHeroLook
