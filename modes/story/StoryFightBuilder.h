#pragma once

namespace engine {
class Transform;
}

// The story parts of the fight scene: the result screen "WinLoseStory" with its reward
// fighter presentation and last-level notice, and the dialogue panel "StoryConversation".
namespace StoryFightBuilder {

void BuildResult(engine::Transform* canvas);
void BuildConversation(engine::Transform* canvas);

}  // namespace StoryFightBuilder
