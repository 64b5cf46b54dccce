#pragma once

namespace engine {
class Transform;
}

class DailyRewardController;
class MainMenuCanvas;

// Builds the daily reward panel, hidden, under the canvas: "DailyRewardPanel" (title
// "DAILYREWARD") with one tile per day of the hub's template, "Days/Day<n>" for n from 1
// ("TxtDay", "TxtValue", the claimed mark "Claimed"), the big prizes of days 7 and 14
// ("Day7/Icon", "Day7/TxtValue", "Day14/..."), the claim button "Button_Claim", the next
// reward's countdown "TextAvailable/TxtTime" and the close button "ButtonClose", which goes
// back through the home stack. The home screen gets the two tile backgrounds.
DailyRewardController* BuildDailyRewardPanel(engine::Transform* canvas, MainMenuCanvas* home);
