#pragma once

namespace engine {
class Image;
class Transform;
}  // namespace engine

class PanelBase;

namespace UICanvas::Ranking {
class ScrollController;
}
namespace UICanvas::PickAvatar {
class ScrollController;
}

// The leaderboard panel "Ranking" (title "RANKING"), hidden, under parent: "Loading",
// "List" (rows "Cell 0" to "Cell 9": "ImgAvatar", "ImgRank", "ImgBgRank", "TxtName",
// "TxtScore", "TxtIndex"), "Player" ("TxtPlayer", "ImgFlag", "ImgPlayerAvatar"), "TxtPoint", "TxtMyRanking", "TxtPage",
// "BtnNextPage", "BtnPrevPage", "BtnFindMatch" (opens findMatch) and "ButtonClose".
UICanvas::Ranking::ScrollController* BuildLeaderboardPanel(engine::Transform* parent, PanelBase* findMatch);

// The avatar picker popup "PickAvatar", hidden, under parent: "List" (rows "Cell 0 to 8",
// ..., each with "Avatar0" to "Avatar8": "ImgAva", "Choose"), "BtnConfirm" and
// "BtnClose". It shows a confirmed avatar on the leaderboard's player avatar and on
// settingsAvatar; each of the two pictures becomes a button that opens the picker.
UICanvas::PickAvatar::ScrollController* BuildAvatarPicker(engine::Transform* parent,
                                                          UICanvas::Ranking::ScrollController* leaderboard,
                                                          engine::Image* settingsAvatar);
