/*
 * Supplies the sprite keys of a fighter and puts its skeleton on a graphic, using the data hub.
 * Both show methods set the scale before they look for the hub or the art, so a graphic is resized
 * even when no new skeleton can be loaded.
 */
#include "flow/selection/FighterArt.h"

#include "core/ObjectPooling.h"
#include "economy/customhero/CustomHeroLook.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Transform.h"
#include "flow/loading/SkeletonDataReference.h"

std::string FighterArt::Avatar(int id) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->GetAvatarById(id) : std::string();
}

std::string FighterArt::TypeCollectionBadge(UnlockType unlockType) {
    // The enum's number is part of the sprite key, so renumbering UnlockType would point the
    // badges at other sprites.
    return "TypeCollection/" + std::to_string(static_cast<int>(unlockType));
}

void FighterArt::ShowIdle(engine::SkeletonGraphic* graphic, const CharacterPrivateData& record, engine::Vector3 scale) {
    if (!graphic) return;
    graphic->transform->SetLocalScale(scale);
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || record.assetReferenceIdle.empty()) return;
    SkeletonDataReference reference(record.assetReferenceIdle);
    hub->LoadSkeletonIdle(graphic, reference, false);
}

void FighterArt::ShowCustomHero(engine::SkeletonGraphic* graphic, engine::Vector3 scale) {
    if (!graphic) return;
    graphic->transform->SetLocalScale(scale);
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // Skeleton and skin are needed together; with either one unset the graphic keeps its current
    // look.
    if (!hub || !hub->skeletonDataAssetPlayer || !hub->skinCustomCharacter) return;
    CustomHeroLook::Dress(*graphic, hub->skeletonDataAssetPlayer, *hub->skinCustomCharacter);
}
