#pragma once

namespace engine {
class Transform;
}

class StoryController;

// The story parts of the home scene: the chapter map "StoryMapPanel" (its chapter pages, the
// 18 nodes "Nodes/Node0" to "Nodes/Node17", the marker, the boss notice, the milestone gift
// and the change-fighter button), the level panel "PanelStoryInfor" (its fight button
// "BtnFight"), the milestone popup "PopupRewardStory" and the boss reward popup.
namespace StoryHomeBuilder {

StoryController* Build(engine::Transform* canvas);

}  // namespace StoryHomeBuilder
