#pragma once

#include "core/records/CharacterPrivateData.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class LocalizationParamsManager;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

// The presentation of a story chapter's reward fighter after its boss level, which the
// recorded win has unlocked and saved (StoryWin::Record), so it is handed out once.
class PopupUnlockInStory : public engine::Component {
public:
    engine::SkeletonGraphic* m_skeletonGraphic = nullptr;
    engine::ParticleSystem* particleSystem_Effect_Buy_Hero = nullptr;
    engine::ParticleSystem* particleSystem_Effect_FireWork = nullptr;
    engine::Image* imgPanel = nullptr;
    engine::CanvasGroup* canvasGroup_Group_Appear = nullptr;
    engine::Image* imgWhite = nullptr;
    engine::Color color_Start{0, 0, 0, 0.6f};
    engine::Color color_End{0.1f, 0.1f, 0.3f, 0.9f};
    engine::Coroutine presentation;
    CharacterPrivateData newCharacterPrivateData;
    engine::LocalizationParamsManager* lcName = nullptr;
    engine::CanvasGroup* cgThis = nullptr;

    void SetData(int id);
    engine::Routine Delay_Effect();
    void Button_Confirm_Stop_Particle();
};
