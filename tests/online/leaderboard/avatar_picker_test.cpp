/*
 * Drives the avatar picker through simulated clicks, from the ranking board and from the settings
 * panel, and checks when a choice takes effect. The main fixture signs a player up, puts the same
 * avatar in the hub and in the saved record, and leaves the board open with its replies delivered.
 * Its tests then tell the highlight, which follows each pick, from the hub, the saved record, the
 * sprites and the upload, which change on confirm. The second fixture leaves the home scene
 * unopened, so that a test can alter the hub's sprites before the picker builds its list from
 * them.
 */
#include <string>
#include <vector>

#include "core/records/DataPVPOnline.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollerController.h"
#include "flow/settings/SettingController.h"
#include "online/leaderboard/PickAvatar/CellView.h"
#include "online/leaderboard/PickAvatar/ScrollController.h"
#include "tests/online/leaderboard/LeaderboardFixture.h"

namespace {

using engine::UiDriver;
using leaderboardtest::LeaderboardTest;
using Picker = UICanvas::PickAvatar::ScrollController;

class AvatarPickerTest : public LeaderboardTest {
protected:
    std::string token;

    void SetUp() override {
        // The account, the hub and the saved record all start at avatar 60, set before the scene
        // opens, so any later difference comes from the picker.
        token = server.SignUp("picker", "secret-1", 0, 60);
        LogIn(token);
        hub->dataPVP.avatar = 60;
        hub->SavePVPData();
        OpenHome();
        OpenBoard();
        AwaitReplies();
    }

    Picker* picker() const { return Panel<Picker>("PickAvatar"); }
    // Reads the record back from PlayerPrefs instead of the hub, so a test can tell a saved avatar
    // from one changed only in memory. It relies on SetUp having saved a record first.
    static int StoredAvatar() {
        return engine::Json::Read<DataPVPOnline>(engine::PlayerPrefs::GetString("PVPData")).value().avatar;
    }
    // The avatars whose highlight is on, among the cells shown.
    std::vector<int> Highlighted() const {
        std::vector<int> on;
        for (engine::ScrollerCellView* view : picker()->vScroller->ActiveCellViews()) {
            for (auto* cell : static_cast<UICanvas::PickAvatar::CellView*>(view)->rowCellViews) {
                // The alpha is checked as well, because the unfilled cells of a partly filled last
                // row still exist but are not drawn.
                if (cell->objChoose->activeSelf() && cell->cgThis->alpha == 1) on.push_back(cell->indexData);
            }
        }
        return on;
    }
    // Avatar 2 + 9 k + i sits in row k, cell i.
    static std::string CellPath(int avatar) {
        const int position = avatar - 2;
        // Integer division finds the first entry of the row: avatar 61 is position 59, so first is
        // 54 and the path ends in "Cell 54 to 62/Avatar5". This holds only while no sprite before
        // the avatar is missing from the list.
        const int first = position / 9 * 9;
        return "PickAvatar/List/Cell " + std::to_string(first) + " to " + std::to_string(first + 8) + "/Avatar" +
               std::to_string(position % 9);
    }
};

TEST_F(AvatarPickerTest, OpeningScrollsToTheRowOfTheAvatarAndHighlightsIt) {
    ASSERT_TRUE(UiDriver::Click("Ranking/Player/ImgPlayerAvatar"));
    ASSERT_TRUE(UiDriver::IsShown("PickAvatar"));
    // Avatar 60 is the 59th entry of the list, which starts at 2: row 6 of nine a row.
    const std::vector<engine::ScrollerCellView*> rows = picker()->vScroller->ActiveCellViews();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->dataIndex(), 6);
    EXPECT_EQ(rows.front()->gameObject->name, "Cell 54 to 62");
    // Six rows of height 175 lie above it, so the list stands at 1050 with the avatar's row at the
    // top.
    EXPECT_EQ(picker()->vScroller->scrollPosition(), 6 * 175.0f);
    EXPECT_EQ(Highlighted(), std::vector<int>{60});
}

TEST_F(AvatarPickerTest, APickMovesOnlyTheHighlightAndConfirmSavesShowsAndUploadsIt) {
    ASSERT_TRUE(UiDriver::Click("Ranking/Player/ImgPlayerAvatar"));
    ASSERT_TRUE(UiDriver::Click(CellPath(61)));
    EXPECT_EQ(Highlighted(), std::vector<int>{61});
    EXPECT_EQ(hub->dataPVP.avatar, 60) << "a pick is not the player's avatar before confirm";
    EXPECT_EQ(board()->imgPlayerAvatar->sprite, "Avatar/60");

    ASSERT_TRUE(UiDriver::Click("PickAvatar/BtnConfirm"));
    EXPECT_FALSE(UiDriver::IsShown("PickAvatar"));
    EXPECT_EQ(hub->dataPVP.avatar, 61);
    EXPECT_EQ(StoredAvatar(), 61);
    EXPECT_EQ(board()->imgPlayerAvatar->sprite, "Avatar/61");
    EXPECT_EQ(home->settingController->imgAvatar->sprite, "Avatar/61");
    AwaitReplies();
    ASSERT_GE(SentTo("/update/avatar"), 1u);
    for (const auto& [path, body] : sent) {
        if (path == "/update/avatar") {
            // Comparing the dumped text fixes the key order too, and shows that the avatar travels
            // as a string, not as a number.
            EXPECT_EQ(body.dump(), R"({"token":")" + token + R"(","avatar":"61"})");
        }
    }
}

TEST_F(AvatarPickerTest, ClosingWithoutConfirmKeepsTheAvatarAndTheNextOpeningStartsFromIt) {
    ASSERT_TRUE(UiDriver::Click("Ranking/Player/ImgPlayerAvatar"));
    ASSERT_TRUE(UiDriver::Click(CellPath(62)));
    ASSERT_TRUE(UiDriver::Click("PickAvatar/BtnClose"));
    EXPECT_FALSE(UiDriver::IsShown("PickAvatar"));
    EXPECT_EQ(hub->dataPVP.avatar, 60);
    EXPECT_EQ(StoredAvatar(), 60);
    EXPECT_EQ(board()->imgPlayerAvatar->sprite, "Avatar/60");
    EXPECT_EQ(SentTo("/update/avatar"), 0u);

    ASSERT_TRUE(UiDriver::Click("Ranking/Player/ImgPlayerAvatar"));
    // The abandoned pick of 62 must be gone: the highlight is back on 60, and a confirm without a
    // new pick keeps 60.
    EXPECT_EQ(Highlighted(), std::vector<int>{60});
    ASSERT_TRUE(UiDriver::Click("PickAvatar/BtnConfirm"));
    EXPECT_EQ(hub->dataPVP.avatar, 60);
}

TEST_F(AvatarPickerTest, TheSettingsAvatarOpensThePickerToo) {
    // SetUp left the board open, so it is closed first to reach the home screen's own button.
    home->BackClick();
    ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonSetting"));
    ASSERT_TRUE(UiDriver::Click("SettingPanel/Account/LoginSuccess/ImgAvatar"));
    EXPECT_TRUE(UiDriver::IsShown("PickAvatar"));
    ASSERT_TRUE(UiDriver::Click(CellPath(58)));
    ASSERT_TRUE(UiDriver::Click("PickAvatar/BtnConfirm"));
    EXPECT_EQ(home->settingController->imgAvatar->sprite, "Avatar/58");
}

// The list is built from the hub's avatars when the picker first runs.
class AvatarListTest : public LeaderboardTest {};

TEST_F(AvatarListTest, TheListSkipsTheFirstTwoAndMissingSpritesAndFillsTheLastRowPartly) {
    // Avatars 0 to 22 with 9 missing: 2 to 22 less one are 20 avatars, three rows of nine.
    hub->sprCharacterUnlocks.resize(23);
    // An empty sprite name marks an avatar as missing; its index stays, so the later avatars keep
    // their numbers.
    hub->sprCharacterUnlocks[9].clear();
    OpenHome();
    auto* picker = Panel<Picker>("PickAvatar");
    std::vector<int> listed;
    for (const auto& cell : picker->_data) listed.push_back(cell.idAvatar);
    std::vector<int> expected;
    for (int i = 2; i <= 22; ++i) {
        if (i != 9) expected.push_back(i);
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(picker->GetNumberOfCells(picker->vScroller), 3);

    picker->ShowPanel();
    // The row is named for all nine of its positions, though only entries 18 and 19 exist.
    auto* last = UiDriver::Find("PickAvatar/List/Cell 18 to 26")->GetComponent<UICanvas::PickAvatar::CellView>();
    int shown = 0;
    for (auto* cell : last->rowCellViews) shown += cell->cgThis->alpha == 1 && cell->cgThis->blocksRaycasts;
    EXPECT_EQ(shown, 2);
    // Entry 19 would be avatar 21 in a full list; the gap at 9 shifts it to 22.
    EXPECT_EQ(last->rowCellViews[1]->indexData, 22);
}

}  // namespace
