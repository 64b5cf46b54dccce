/*
 * Checks how the fighter lists become rows of cells, where the list scrolls for a pick, and how
 * the info card is filled. The screens build their cell list from the hub's collection, leaving
 * out some fighters, but count the rows on the full collection. Only rows inside the viewport have
 * live cells, and several tests narrow the viewport to one row to depend on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiDriver.h"
#include "tests/flow/selection/SelectionFixture.h"

namespace selectiontest {
namespace {

using ChooseFighter = UICanvas::ChooseFighter::ScrollController;

// Lists only the rows that are live now, in the scroller's order; a row outside the viewport is
// missing from the result.
std::vector<std::string> RowNames(const engine::ScrollerController* scroller) {
    std::vector<std::string> names;
    for (const auto* row : scroller->ActiveCellViews()) names.push_back(row->gameObject->name);
    return names;
}

std::vector<int> CellIds(const std::vector<UICanvas::ChooseFighter::DataCell>& cells) {
    std::vector<int> ids;
    for (const auto& cell : cells) ids.push_back(cell.id);
    return ids;
}

class FighterGridTest : public SelectionTest {};

// Twenty records at nine per row need three rows. The hidden hero shifts later fighters by one
// place, so position 18, the first of the third row, holds id 19.
TEST_F(FighterGridTest, RowsOfNineAreCountedOnTheWholeCollection) {
    Build(Collection(20, {}));  // the custom hero is hidden: 19 cells, but 3 rows for 20 records
    ChooseFighter* screen = panels.chooseFighter;

    ASSERT_EQ(screen->_data.size(), 19u);
    EXPECT_EQ(screen->_data[1].id, 2) << "the custom hero (1) has no cell before level 18";
    EXPECT_EQ(screen->vScroller->NumberOfCells(), 3);
    EXPECT_EQ(RowNames(screen->vScroller), (std::vector<std::string>{"Cell 0 to 8", "Cell 9 to 17", "Cell 18 to 26"}));

    const auto* lastRow = dynamic_cast<UICanvas::ChooseFighter::CellView*>(screen->vScroller->ActiveCellViews()[2]);
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(lastRow->rowCellViews[0]->indexData, 19);
    EXPECT_TRUE(lastRow->rowCellViews[0]->containObject->activeSelf());
    // Places in a row that have no fighter stay in the row but are hidden; here only the first of
    // the last row is filled.
    for (size_t i = 1; i < lastRow->rowCellViews.size(); ++i) {
        EXPECT_FALSE(lastRow->rowCellViews[i]->containObject->activeSelf()) << "place " << i << " is past the list";
    }
}

// With three per row, 20 records need seven rows. The new row size takes effect through Reload,
// and the row's remaining places must be hidden.
TEST_F(FighterGridTest, RowsFollowTheCellsPerRow) {
    Build(Collection(20, {}), 18);
    ChooseFighter* screen = panels.chooseFighter;
    screen->numberOfCellsPerRow = 3;
    screen->Reload();
    ASSERT_EQ(screen->vScroller->NumberOfCells(), 7);
    const auto* second = dynamic_cast<UICanvas::ChooseFighter::CellView*>(screen->vScroller->ActiveCellViews()[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject->name, "Cell 3 to 5");
    EXPECT_EQ(second->rowCellViews[0]->indexData, 3);
    EXPECT_EQ(second->rowCellViews[2]->indexData, 5);
    EXPECT_FALSE(second->rowCellViews[3]->containObject->activeSelf()) << "a row shows only its own cells";
}

// With the hero included, position and id are equal again, in the versus list as well.
TEST_F(FighterGridTest, CustomHeroJoinsFromLevelEighteen) {
    Build(Collection(20, {}), 18);
    EXPECT_EQ(CellIds(panels.chooseFighter->_data).size(), 20u);
    EXPECT_EQ(panels.chooseFighter->_data[1].id, 1);
    EXPECT_EQ(panels.versus->_data[1].id, 1);
}

// The collection screen drops id 0 and so has 11 cells for 12 records, yet its row count still
// comes from 12: two rows of nine.
TEST_F(FighterGridTest, TheRandomEntryHasACellEverywhereButTheCollection) {
    Build(Collection(12, {}), 18);
    EXPECT_EQ(panels.chooseFighter->_data.front().id, 0);
    EXPECT_EQ(panels.versus->_data.front().id, 0);
    EXPECT_EQ(panels.collections->_data.front().id, 1);
    EXPECT_EQ(panels.collections->_data.size(), 11u);
    EXPECT_EQ(panels.collections->vScroller->NumberOfCells(), 2) << "rows still counted on all 12 records";
}

// At level 0 the hero has no cell, so fighter 10 sits at position 9, the first place of the second
// row.
TEST_F(FighterGridTest, CellsHaveStablePathsForTheRunner) {
    Build(Collection(12, {}), 0, FightMode::Training);
    Show(panels.chooseFighter);
    EXPECT_TRUE(engine::UiDriver::Click("ChooseFighter/Grid/Cell 9 to 17/Fighter10"));
    EXPECT_EQ(hub->UserEmpty.characterSelect, static_cast<CharacterID>(10));
    EXPECT_FALSE(engine::UiDriver::Click("ChooseFighter/Grid/Cell 9 to 17/Empty")) << "an empty place cannot be tapped";
}

// The page scrolls to row position / 4 whatever the cells per row, so a small viewport
// shows where it went.
class ScrollRuleTest : public SelectionTest {};

// A pick at position 13 scrolls to row 13 / 4 = 3 even with nine per row, where its cell is really
// in row 1. Position 3 gives row 0, and so does id 190, which is not in the list.
TEST_F(ScrollRuleTest, PickScrollsToItsPositionDividedByFour) {
    struct Case {
        int perRow;
        int pick;
        int row;
    };
    for (const Case& c : {Case{9, 13, 3}, Case{3, 13, 3}, Case{9, 3, 0}, Case{9, 190, 0}}) {
        Build(Collection(60, {}), 18, FightMode::StoryMode);
        ChooseFighter* screen = panels.chooseFighter;
        screen->numberOfCellsPerRow = c.perRow;
        // A viewport of one row leaves the list room to scroll; the height is set before the
        // screen opens, because opening does the scrolling.
        screen->vScroller->SetViewportHeight(ChooseFighter::kRowHeight);
        hub->storyData.characterSelect = static_cast<CharacterID>(c.pick);
        screen->FirstOpenPanel();
        EXPECT_FLOAT_EQ(screen->vScroller->scrollPosition(), c.row * ChooseFighter::kRowHeight)
            << c.perRow << " per row, pick " << c.pick;
    }
}

// The card is filled by the cell that answers the broadcast, so a fighter without a live cell
// cannot change it.
class InfoCardTest : public SelectionTest {};

TEST_F(InfoCardTest, FollowsTheBroadcastThroughTheLiveCell) {
    Build(Collection(40, {}), 18, FightMode::StoryMode);
    ChooseFighter* screen = panels.chooseFighter;
    screen->vScroller->SetViewportHeight(ChooseFighter::kRowHeight);  // only the first row is live

    screen->OnButtonClick(5);
    EXPECT_EQ(Param(screen->card.lcName), "Fighter5");
    EXPECT_EQ(Param(screen->card.lcParamHP), "1005");
    EXPECT_EQ(Param(screen->card.lcParamCrit), "7.5");
    EXPECT_EQ(screen->indexCharacterCache, 5);
    EXPECT_TRUE(screen->FindCell(5)->objPlayerChoose->activeSelf());

    // At nine per row, fighter 30 belongs to row 3, out of view, so the card keeps fighter 5. The
    // live cell of 5 still hears the broadcast and drops its mark.
    screen->OnButtonClick(30);
    EXPECT_EQ(Param(screen->card.lcName), "Fighter5") << "fighter 30's cell is not in view";
    EXPECT_FALSE(screen->FindCell(5)->objPlayerChoose->activeSelf());
}

// Class index 1 leads to custom id 192, whose health is 1192. The index cache keeps roster id 1,
// while the collection cache holds the custom id.
TEST_F(InfoCardTest, CustomHeroShowsThePlayersClassAndName) {
    Build(Collection(12, {}), 18, FightMode::StoryMode);
    ChooseFighter* screen = panels.chooseFighter;
    hub->UserEmpty.indexClass = 1;
    screen->SetupInforChar(1);
    EXPECT_EQ(screen->indexCharacterCache, 1);
    EXPECT_EQ(screen->cacheCollectionData, 192);
    EXPECT_EQ(Param(screen->card.lcName), "Hero");
    EXPECT_EQ(Param(screen->card.lcParamHP), "1192");
}

}  // namespace
}  // namespace selectiontest
