#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/records/CharacterPrivateData.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "fight/EffectEnum.h"
#include "fight/EffectPoolTable.h"
#include "fight/EffectType.h"

class DataCharacter;
class StoryData;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Ready-made copies of every effect and projectile a fight shows, handed out in rotation by
// key, an EffectEnum member's name. It sits on the data hub's object, which lives across
// scenes: the shared copies hang under one child of it for the whole run, the copies of the
// coming fight's fighters under another until the release. A user places and activates the
// copy it is given; the copy switches itself off when done and is never destroyed by users.
// Fights instantiate nothing while they run, growth aside. Main thread only.
class EffectPool : public engine::Component {
public:
    // Members pooled, or being pooled, for the coming fight; repeated fills skip them.
    std::vector<EffectEnum> listEffectCache;
    // Survival: the player fighter's keys (both forms), kept at every opponent change.
    std::vector<std::string> listEffectPlayer;
    // Survival: the current opponent's own keys, dropped at the next opponent change.
    std::vector<std::string> listEffectRemove;

    // Makes the two parents, registers the stand-in templates and reads the table asset.
    void Awake() override;

    void SetTable(EffectPoolTable table);
    const EffectPoolTable& table() const { return table_; }
    // Where fighter fills read the stats: ids up to 198 from the tuning, higher ones from the
    // story. Both must outlive the pool.
    void SetStatsSources(const DataCharacter* tuning, const StoryData* story);

    engine::Transform* parrentPooling(EffectType type) const { return parents_[static_cast<int>(type)]; }

    // Pools the shared members, one after the other, over the coming frames.
    engine::Coroutine CreateEffectForAll();
    // Pools the members of one fighter's effect list that the fight part does not hold yet.
    engine::Coroutine CreatePoolingWithId(int idCharacter);
    // Adds number copies of one member under the given parent, once its template has loaded.
    engine::Coroutine AddMoreObjectPooling(EffectEnum tag, EffectType effectType, int number);

    // The copy handed out longest ago, moved to the back of its key's queue. A copy still in
    // use is switched off first (it vanishes where it was) and the key grows when its entry
    // allows it. Null, with a logged error, when the key has no copy: callers skip the effect.
    engine::GameObject* GetPooledObject(const std::string& tag);
    // Grows a key by one copy per entry of that name that may expand.
    engine::Coroutine CreateObjectByTag(const std::string& tag);

    // Drops the fight part: every copy under the fight parent, grown ones included, and the
    // queues of the keys only fights use. Shared queues keep the copies their fills made and
    // drop what they grew since (idle copies first), so a long session keeps no fight's growth.
    void ReleaseInstancePool();
    // Survival: drops the previous opponent's keys that the player fighter does not use.
    void RemoveEffectNPC();
    // Switches off every copy in use.
    void DeactiveChild();

private:
    using Queue = std::vector<engine::Ref<engine::GameObject>>;  // the next copy first

    engine::Routine Fill(std::vector<EffectEnum> members, EffectType type, std::optional<int> number, uint64_t release);
    engine::Routine Grow(std::string key, std::vector<engine::AssetReference> templates, EffectType type);
    bool MakeCopies(const std::string& key, const engine::AssetReference& reference, EffectType type, int number);
    void DropFightCopies(Queue& queue) const;
    void TrimSharedGrowth(const std::string& key, Queue& queue) const;
    std::optional<CharacterPrivateData> StatsOf(int id) const;

    EffectPoolTable table_;
    std::vector<engine::AssetReference> references_;  // one per table entry
    std::map<std::string, Queue> objPools;
    std::array<engine::Transform*, 2> parents_{};
    std::set<std::string> sharedKeys_;            // ever filled under the shared parent
    std::map<std::string, size_t> sharedFilled_;  // copies the fills made under the shared parent
    std::set<std::string> fightKeys_;             // filled under the fight parent since the last release
    uint64_t releases_ = 0;                       // fight work begun before a release makes nothing after it
    const DataCharacter* tuning_ = nullptr;
    const StoryData* story_ = nullptr;
};
