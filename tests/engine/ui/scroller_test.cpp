/*
 * Checks a scrolling list that keeps row objects only for the rows in view and recycles them.
 * GridSource plays the data source: the scroller asks it for the row count, the row height and
 * each row, and it in turn asks the scroller for a row object made from a template. The tests
 * change the viewport, the position or the data, then compare the rows shown and the number of row
 * objects. A source loads through ReloadData, or by itself on the next frame.
 */
#include "engine/ui/ScrollerController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::ScrollerCellView;
using engine::ScrollerController;
using testing::ElementsAre;
using testing::IsEmpty;

// Remembers which cell it was last filled for; -1 means it has not been filled yet.
class RowView : public ScrollerCellView {
public:
    int firstCell = -1;
};

// Shaped like the fighter grid: perRow cells to a row, the row count rounded up.
class GridSource : public engine::Component, public engine::ScrollerDataSource {
public:
    int cells = 0;
    int perRow = 9;
    float rowHeight = 138;
    std::string templateKey = "Test/GridRow";

    // Rounds up in integers: 20 cells at 9 per row give 28 / 9 = 3, and no cells give 8 / 9 = 0.
    // perRow must not be zero.
    int GetNumberOfCells(ScrollerController*) override { return (cells + perRow - 1) / perRow; }
    float GetCellViewSize(ScrollerController*, int) override { return rowHeight; }
    ScrollerCellView* GetCellView(ScrollerController* scroller, int dataIndex, int) override {
        // The row may be recycled and still hold another row's data, so all that depends on the
        // index is set again below. The cast relies on templateKey naming a template that carries
        // a RowView; a null result is passed on to the scroller.
        auto* row = static_cast<RowView*>(scroller->GetCellView(templateKey));
        if (!row) return nullptr;
        const int first = dataIndex * perRow;
        // The last name is not cut to the cell count: with 20 cells the third row is still "Cell
        // 18 to 26".
        row->gameObject->name = "Cell " + std::to_string(first) + " to " + std::to_string(first + perRow - 1);
        row->firstCell = first;
        return row;
    }
};

class ScrollerTest : public ::testing::Test {
protected:
    ScrollerTest() {
        // Both templates are registered before any test asks for a row. The second adds no
        // component, for the test of bad templates.
        engine::Assets::RegisterTemplate(
            "Test/GridRow", [](GameObject& root) { root.AddComponent<RowView>(); }, false);
        engine::Assets::RegisterTemplate(
            "Test/NotARow", [](GameObject&) {}, false);
        source = GameObject::Create("Page")->AddComponent<GridSource>();
        scroller = GameObject::Create("vScroller", source->transform)->AddComponent<ScrollerController>();
    }

    // Besides collecting the indices, this checks that each listed row is really active and that
    // its cell and data indices agree.
    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (ScrollerCellView* row : scroller->ActiveCellViews()) {
            EXPECT_TRUE(row->gameObject->activeInHierarchy());
            EXPECT_EQ(row->cellIndex(), row->dataIndex());
            indices.push_back(row->dataIndex());
        }
        return indices;
    }
    // Counts waiting, inactive rows as well as shown ones, so it reveals whether scrolling reuses
    // objects or creates more.
    int RowObjects() const { return scroller->transform->childCount(); }

    // 50 rows of 100 under a viewport of 250.
    void FiftyRows() {
        // One cell to a row makes row and cell numbers equal. The content is 5000 high, so the
        // furthest scroll position is 4750.
        source->cells = 50;
        source->perRow = 1;
        source->rowHeight = 100;
        scroller->SetViewportHeight(250);
        scroller->SetDataSource(source);
        scroller->ReloadData();
    }

    enginetest::EngineHarness harness;
    GridSource* source = nullptr;
    ScrollerController* scroller = nullptr;
};

TEST_F(ScrollerTest, TwentyFightersAtNinePerRowMakeThreeRows) {
    source->cells = 20;
    // Three rows of 138 fill this viewport exactly, which leaves nothing to scroll.
    scroller->SetViewportHeight(3 * 138);
    scroller->SetDataSource(source);
    scroller->ReloadData();

    EXPECT_EQ(scroller->NumberOfCells(), 3);
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
    std::vector<std::string> names;
    std::vector<int> firsts;
    for (ScrollerCellView* row : scroller->ActiveCellViews()) {
        names.push_back(row->gameObject->name);
        firsts.push_back(static_cast<RowView*>(row)->firstCell);
    }
    EXPECT_THAT(names, ElementsAre("Cell 0 to 8", "Cell 9 to 17", "Cell 18 to 26"));
    EXPECT_THAT(firsts, ElementsAre(0, 9, 18));
    EXPECT_EQ(scroller->ScrollSize(), 0);
}

TEST_F(ScrollerTest, FiftyRowsKeepOnlyTheVisibleOnesAndRecycleThemOnScroll) {
    FiftyRows();
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
    EXPECT_EQ(RowObjects(), 3);
    ScrollerCellView* top = scroller->ActiveCellViews().front();

    scroller->SetScrollPosition(120);  // 120..370: row 0 leaves, row 3 enters in its object
    EXPECT_THAT(ShownIndices(), ElementsAre(1, 2, 3));
    EXPECT_EQ(RowObjects(), 3);
    EXPECT_EQ(scroller->ActiveCellViews().back(), top);
    // Row 3 starts at 300, which is 180 below the viewport top at 120. Positions going down are
    // negative.
    EXPECT_EQ(top->transform->localPosition().y, 120 - 300);

    scroller->SetViewportHeight(100);  // 120..220: row 3 leaves and waits, inactive
    EXPECT_THAT(ShownIndices(), ElementsAre(1, 2));
    EXPECT_FALSE(top->gameObject->activeSelf());
    // An index of -1 marks a row object that waits for reuse.
    EXPECT_EQ(top->dataIndex(), -1);
}

TEST_F(ScrollerTest, JumpToDataIndexPutsTheRowAtTheTopAsFarAsTheContentAllows) {
    FiftyRows();
    struct Case {
        int jump;
        float position;
        std::vector<int> shown;
    };
    // Row 49 would start at 4900, past the limit, so the position stops at 4750, halfway through
    // row 47. Indices outside the list end up at the nearest end.
    const Case cases[] = {
        {40, 4000, {40, 41, 42}}, {49, 4750, {47, 48, 49}}, {99, 4750, {47, 48, 49}},
        {-1, 0, {0, 1, 2}},       {3, 300, {3, 4, 5}},
    };
    // One scroller serves all the cases, so every jump starts from the last one's position. Even a
    // jump that replaces every row must manage with the same three objects.
    for (const Case& c : cases) {
        scroller->JumpToDataIndex(c.jump);
        EXPECT_EQ(scroller->scrollPosition(), c.position) << c.jump;
        EXPECT_EQ(ShownIndices(), c.shown) << c.jump;
        EXPECT_EQ(scroller->ActiveCellViews().front()->transform->localPosition().y,
                  c.position - 100.0f * static_cast<float>(c.shown.front()))
            << c.jump;
        EXPECT_EQ(RowObjects(), 3) << c.jump;
    }
}

TEST_F(ScrollerTest, ARowThatOnlyTouchesAnEdgeOfTheViewportIsNotKept) {
    FiftyRows();
    scroller->SetViewportHeight(300);  // row 3 begins at the bottom edge
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
    scroller->SetScrollPosition(100);  // row 0 ends at the top edge
    EXPECT_THAT(ShownIndices(), ElementsAre(1, 2, 3));
}

TEST_F(ScrollerTest, LookAheadKeepsRowsJustOutsideTheViewport) {
    // Set before the load, so the first rows already cover up to 250 + 60 = 310, which takes in
    // row 3 at 300.
    scroller->lookAhead = 60;
    FiftyRows();
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2, 3));
    scroller->SetScrollPosition(200);  // 140..510
    EXPECT_THAT(ShownIndices(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ScrollerTest, ANewDataSourceLoadsOnTheNextFrame) {
    source->cells = 20;
    scroller->SetViewportHeight(500);
    scroller->SetDataSource(source);
    // Setting the source shows nothing in the same call; the step below does the loading.
    EXPECT_THAT(ShownIndices(), IsEmpty());
    harness.Step();
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
}

TEST_F(ScrollerTest, ReloadAfterTheListShrinksRefillsEveryRowAndScrollsToTheFactor) {
    FiftyRows();
    // Leaves the position at 4500, far beyond the 200 of content that the shrunken list will have.
    scroller->JumpToDataIndex(45);
    source->cells = 4;
    source->rowHeight = 50;
    scroller->ReloadData(1);  // 200 of content under 250: nothing to scroll
    EXPECT_EQ(scroller->scrollPosition(), 0);
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(RowObjects(), 4);

    source->cells = 50;
    // The factor 1 asks for the end: 50 rows of 50 make 2500, less the viewport of 250 is 2250,
    // and 2250 / 50 makes row 45 the first one shown.
    scroller->ReloadData(1);
    EXPECT_EQ(scroller->scrollPosition(), 2500 - 250);
    EXPECT_THAT(ShownIndices(), ElementsAre(45, 46, 47, 48, 49));
}

TEST_F(ScrollerTest, BadTemplatesAndAGoneDataSourceAreLoggedAndShowNothing) {
    enginetest::LogCapture log;
    EXPECT_EQ(scroller->GetCellView("Test/NoSuchRow"), nullptr);
    EXPECT_EQ(scroller->GetCellView("Test/NotARow"), nullptr);
    EXPECT_TRUE(log.Contains("no template \"Test/NoSuchRow\"")) << log.All();
    EXPECT_TRUE(log.Contains("template \"Test/NotARow\" has no ScrollerCellView")) << log.All();

    FiftyRows();
    ASSERT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
    // Destroys the source component, not the object it sits on, so the scroller below that object
    // is still there to report the loss.
    engine::Destroy(source);
    harness.Step();
    scroller->ReloadData();
    EXPECT_THAT(ShownIndices(), IsEmpty());
    EXPECT_TRUE(log.Contains("\"vScroller\" has no data source")) << log.All();
}

TEST_F(ScrollerTest, AListWithNoViewportHeightShowsNoRowAndSaysSoEvenWithDiagnosticsOff) {
    enginetest::LogCapture log;
    engine::Log::SetDiagnosticsEnabled(false);  // as the game runs
    FiftyRows();
    scroller->SetViewportHeight(0);
    scroller->ReloadData();
    // The switch is global, so it is turned back on before the checks.
    engine::Log::SetDiagnosticsEnabled(true);
    EXPECT_THAT(ShownIndices(), IsEmpty());
    EXPECT_TRUE(log.Contains("\"vScroller\" has no viewport height")) << log.All();
}

}  // namespace
