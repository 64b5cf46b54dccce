#pragma once

#include <string>
#include <tuple>

#include "roster/kit/KitFighter.h"
#include "roster/kit/KitHitTrigger.h"

// A kit of the tests whose every step takes the library's defaults: the ultimate a default
// charge, a default teleport strike (which also freezes the opponent) and guarded hit events
// with the default scatter; the other skill a default charge, a default dash strike and a
// particle burst. The patterns' own tests run on it, so that they test the defaults
// themselves and no shipped kit's choices.
const KitDefinition& DefaultsKit();

// Where its clips call their events, in seconds into the release clip.
namespace DefaultsClip {
inline constexpr float kStartTele = 0.1f;
inline constexpr float kFirstHit = 0.6f;
inline constexpr float kSecondHit = 0.75f;
inline constexpr float kPushHit = 0.9f;
inline constexpr float kStopTele = 1.05f;
inline constexpr float kUltimateLength = 1.3f;
inline constexpr float kDash = 0.1f;
inline constexpr float kBurst = 0.6f;
inline constexpr float kOtherSkillLength = 0.9f;
// The distance of its second teleport strike, which no clip calls.
inline constexpr float kSecondTeleportDistance = 2.5f;
}  // namespace DefaultsClip

// The key of its other skill's particle burst.
inline const std::string kTestBurstKey = "TestBurst";

class PlayerDefaultsKit;
class NpcDefaultsKit;

class PDefaultsSkill2 : public HitTriggerOf<PlayerDefaultsKit, RangeSlot::Skill2> {};
class NDefaultsSkill2 : public HitTriggerOf<NpcDefaultsKit, RangeSlot::Skill2> {};

template <class Base>
class DefaultsKitOf : public KitFighter<Base> {
public:
    DefaultsKitOf() : KitFighter<Base>(DefaultsKit()) {}

    bool& isInRangeSkill2 = this->RangeFlag(RangeSlot::Skill2);
    engine::GameObject*& objBoxSkil2 = this->HitBox(RangeSlot::Skill2);
};

class PlayerDefaultsKit : public DefaultsKitOf<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<PDefaultsSkill2>;
};

class NpcDefaultsKit : public DefaultsKitOf<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NDefaultsSkill2>;
};
