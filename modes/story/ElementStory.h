#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class StoryController;

namespace Story {

// The kind of a node on the chapter map.
enum class TypeElementStory {
    Normal = 0,
    Leader = 1,
    Boss = 2,
};

// One level node of the chapter map: its stars, the pictures greyed while it is locked and
// its button, which opens the level panel.
class ElementStory : public engine::Component {
public:
    static constexpr int kIconChild = 3;
    static constexpr int kBossFrameChild = 4;

    TypeElementStory typeElement = TypeElementStory::Normal;
    std::vector<engine::Image*> listImgStar;
    std::vector<engine::Image*> listImgAnother;
    engine::Button* btnElement = nullptr;
    int m_indexElement = 0;
    bool isFirstListened = false;
    StoryController* map = nullptr;

    void Awake() override;
    // star: the level's best stars (0 to 3); isOpenLevel: the level to play next.
    void SetInforElement(int star, bool isOpenLevel, int indexElement);
    void SetGrayElement();
    void SetNormalElement();
    void ShowInforElementStory();
};

}  // namespace Story
