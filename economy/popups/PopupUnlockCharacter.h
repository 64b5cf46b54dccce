#pragma once

#include "core/records/CharacterPrivateData.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "flow/home/PanelBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

class ObjectPooling;

namespace UICanvas::Collections {
class ScrollController;
}

// The unlock celebration, where every way of obtaining a fighter or a custom hero class
// ends: SetData unlocks and saves, opening the popup plays the reveal (a white flash, the
// new fighter's skeleton, the name faded in last) and the confirm button refreshes the
// fighter lists.
class PopupUnlockCharacter : public PanelBase {
public:
    static constexpr int kLastRosterId = 188;
    static constexpr int kFirstCustomClass = 189;
    static constexpr int kLastCustomClass = 198;
    static constexpr float kFlashAt = 1.7f;
    static constexpr float kFlashIn = 0.1f;
    static constexpr float kFlashOut = 1.5f;
    static constexpr float kPanelColourAfterFlash = 0.6f;
    static constexpr float kPanelColourTime = 0.15f;
    static constexpr float kAppearTime = 0.15f;

    engine::Localize* txtNameCharacter = nullptr;
    engine::SkeletonGraphic* m_skeletonGraphic = nullptr;
    engine::ParticleSystem* particleSystem_Effect_Buy_Hero = nullptr;
    engine::Image* imgPanel = nullptr;
    engine::CanvasGroup* canvasGroup_Group_Appear = nullptr;
    engine::Image* imgWhite = nullptr;
    engine::Color color_Start{0, 0, 0, 0.6f};
    engine::Color color_End{0.1f, 0.1f, 0.3f, 0.9f};
    engine::Coroutine m_coroutine;
    UICanvas::Collections::ScrollController* scrollController_Collections =
        nullptr;  // the registered one when not wired
    CharacterPrivateData newCharacterPrivateData;
    engine::LocalizationParamsManager* lcName = nullptr;  // "HERONAME"
    engine::Vector3 vectorScale = engine::Vector3::one();
    int cacheIdCharacter = 0;

    static bool IsCustomClass(int id) { return id >= kFirstCustomClass && id <= kLastCustomClass; }

    void SetData(int idCharacter);
    void FirstOpenPanel() override;
    void Button_Confirm_Stop_Particle();

private:
    void UnlockCustomClass(ObjectPooling& hub, int id);
    void UnlockRosterFighter(ObjectPooling& hub, int id);
    void ShowNewFighter();
    engine::Routine Reveal();
};
