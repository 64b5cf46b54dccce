#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Stands in for the story dialogue of the fight scene until the story work replaces it:
// it tells whether the current level has opening or closing lines, and "plays" them by
// handing straight back to the match controller. Calls are recorded.
class StoryConversation : public engine::Component {
public:
    static engine::Ref<StoryConversation> THIS;

    bool isShowConversation = false;  // the current level has never been won
    std::vector<std::string> calls;

    void Awake() override;
    bool IsHaveStartConversation() const;
    // The closing lines of a won fight.
    bool IsHaveEndConversation() const;
    void CheckStartConversation();
    void CheckEndConversation();
};
