#pragma once

namespace engine {
class Transform;
}

class PopupReward;

// Builds the reward popup, hidden, under the canvas: "PopupReward" with its tiles
// ("Grid/Tile<i>" with "Icon" and "Txt"), the video offer ("VideoReward", with "Label" and
// the countdown bar "Slider"), the decline button "Nothanks" (a claim without the video),
// "ButtonClaim" and the ticket count "YourTicket".
PopupReward* BuildPopupReward(engine::Transform* canvas);
