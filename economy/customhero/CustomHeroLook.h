#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"

namespace engine {
class SkeletonComponent;
}

// The custom hero's classes and the way its look is put together: one of five classes, each
// the transformed form 190 + 2k, dressed with a body, a hair style and a weapon, each a skin
// of the class skeleton found by name.
namespace CustomHeroLook {

constexpr int kClasses = 5;
constexpr int kHairStyles = 15;
constexpr int kWeapons = 10;
constexpr int kBodies = 10;
constexpr int kFirstClassId = 190;

inline const std::string kComposedSkinName = "character-base";

constexpr int ClassId(int classIndex) { return kFirstClassId + 2 * classIndex; }
constexpr bool IsClass(int classIndex) { return classIndex >= 0 && classIndex < kClasses; }

// A new skin named "character-base" holding, in this order, the skins prefix + number of
// the body, the hair and the weapon. A part the skeleton does not have is left out, logged.
engine::Skin Compose(const engine::SkeletonData& skeleton, const std::string& pathArmor, int indexArmor,
                     const std::string& pathHair, int indexHair, const std::string& pathWeapon, int indexWeapon);

// Sets the skin on the graphic's skeleton, every slot back in the set-up pose.
void Wear(engine::SkeletonComponent& graphic, const engine::Skin& skin);

// Puts the skeleton on the graphic, initialised afresh, and dresses it with the skin, every
// slot back in the set-up pose.
void Dress(engine::SkeletonComponent& graphic, const std::shared_ptr<const engine::SkeletonData>& skeleton,
           const engine::Skin& skin);

}  // namespace CustomHeroLook
