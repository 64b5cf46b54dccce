#pragma once

#include "core/records/Conversation.h"
#include "core/records/ElementStoryData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

// The story dialogue of the fight scene. Until a level is first won, its start lines play
// before the fight and, for a level with start lines, its end lines after the win: the
// speaking side slides in, the other out, and each line is typed into a text box that drops
// and rises between lines. A phase that ends hands back to the match controller.
class StoryConversation : public engine::Component {
public:
    static constexpr float kFigureMove = 0.3f;
    static constexpr float kPanelMove = 0.1f;
    static constexpr float kTyping = 0.5f;

    static engine::Ref<StoryConversation> THIS;

    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    engine::SkeletonGraphic* skeletonNpc = nullptr;
    engine::Transform* rectPanelShow = nullptr;
    engine::GameObject* objNext = nullptr;
    engine::Text* txtConversation = nullptr;
    bool isStartConversation = true;
    ElementStoryData elementStory;
    engine::Vector3 posOffPlayer{-500, 30, 0};
    engine::Vector3 posOffNpc{500, 30, 0};
    engine::Vector3 posOnPlayer{170, 30, 0};
    engine::Vector3 posOnNpc{-170, 30, 0};
    engine::Vector3 posOnPanelShow{0, 150, 0};
    engine::Vector3 posOffPanelShow{0, -150, 0};
    bool isShowConversation = false;
    engine::CanvasGroup* cgThis = nullptr;
    int countStart = 0;
    int countEnd = 0;
    int maxCountStart = 0;
    int maxCountEndWin = 0;
    int maxCountEndLose = 0;
    engine::GameObject* objSkip = nullptr;
    engine::GameObject* objToldPlayer = nullptr;
    engine::GameObject* objToldNpc = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::AudioClip* soundText = nullptr;

    void Awake() override;
    void Start() override;

    bool IsHaveStartConversation() const;
    bool IsHaveEndConversation() const;
    void CheckStartConversation();
    void CheckEndConversation();
    // Also the Next button.
    void NextConversationStart();
    void ShowConversation(const Conversation& line);
    void CloseConversation();
    void Skip();
    void SoundStart();
    void SoundStop();

private:
    void Open();
    void SetPanelInput(bool on);
    void MoveFigures(engine::Vector3 player, engine::Vector3 npc);
    void LineTyped();
    bool hasLevel_ = false;
};
