// Where the layout pass places interface objects, and which control a touch reaches.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLayoutPass.h"
#include "engine/ui/UiRect.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiLayoutPass;
using engine::UiPlacement;

// Every Compute lays its root out over this rectangle, so the literal numbers in the tests below
// follow from 1000 by 600 and change with it.
constexpr Rect kScreen{0, 0, 1000, 600};

// For failure messages: %g drops trailing zeros, so a rectangle prints as it is written in the
// tests, such as {420, 50, 80, 30}.
std::string Show(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "{%g, %g, %g, %g}", r.x, r.y, r.width, r.height);
    return text;
}

TEST(UiPlacement, AnchorsPivotOffsetAndSizeGiveTheRectangle) {
    // The origin is not zero, so a placement that forgot to add the parent's position would fail.
    // The right edge is at 100 + 400 = 500 and the bottom at 50 + 200 = 250.
    const Rect parent{100, 50, 400, 200};
    // The top-right box starts at 500 - 80 = 420. The bottom-left one starts at 100 + 10 = 110 and
    // 250 - 30 - 5 = 215. The right half runs from 300 to 500, and a margin of 10 on each side
    // leaves 310 and a width of 180. In the last case the size is added to the span, 400 - 500 =
    // -100, which is held at 0 and sits at the pivot, 300.
    const struct {
        const char* what;
        UiPlacement placement;
        Rect expected;
    } cases[] = {
        {"the default fills", {}, parent},
        {"a box in the top-right corner", UiPlacement::At({1, 0}, {80, 30}), {420, 50, 80, 30}},
        {"a box in the bottom-left corner, moved in", UiPlacement::At({0, 1}, {80, 30}, {10, -5}), {110, 215, 80, 30}},
        {"a box in the middle", UiPlacement::At({0.5f, 0.5f}, {60, 40}), {270, 130, 60, 40}},
        {"the right half less a margin", UiPlacement::Span({0.5f, 0}, {1, 1}, 10), {310, 60, 180, 180}},
        {"a strip along the top", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 24}}, {100, 50, 400, 24}},
        {"a size beyond the span leaves nothing at the pivot",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-500, 0}},
         {300, 50, 0, 200}},
    };
    for (const auto& c : cases) {
        const Rect got = c.placement.In(parent);
        EXPECT_EQ(got, c.expected) << c.what << ": " << Show(got);
    }
}

// Members are destroyed in reverse order, so the harness is set up before the pass and outlives
// it. Each test gets a fresh pair.
class UiLayoutPassTest : public ::testing::Test {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform : nullptr);
    }
    // The Button is what earns the object a cell when its container lays out a grid; a bare object
    // from Make gets none.
    GameObject* MakeButton(const std::string& name, GameObject* parent) {
        GameObject* object = Make(name, parent);
        object->AddComponent<engine::Button>();
        return object;
    }
    // Reads the result of the last Compute. A missing entry is recorded as a failure and gives an
    // empty rectangle, so the test goes on to its other checks instead of dereferencing null.
    Rect Placed(const GameObject* object) const {
        const auto* entry = pass.Find(object);
        EXPECT_TRUE(entry) << object->name << " was not placed";
        return entry ? entry->rect : Rect{};
    }
    // Call it again after moving, showing or hiding anything: the pass answers from what it stored
    // here.
    void Compute(GameObject* root) { pass.Compute({root}, kScreen); }

    enginetest::EngineHarness harness;
    UiLayoutPass pass;
};

TEST_F(UiLayoutPassTest, WithoutPlacesPanelsFillAndAContainersControlsMakeAColumnOfCells) {
    GameObject* canvas = Make("Canvas");
    GameObject* list = Make("List", canvas);
    GameObject* first = MakeButton("First", list);
    Make("Sound", list);  // nothing to draw: no cell
    GameObject* second = MakeButton("Second", list);
    GameObject* label = Make("Label", second);
    label->AddComponent<engine::Text>();
    GameObject* hidden = MakeButton("Hidden", list);
    hidden->SetActive(false);
    // The CanvasGroup makes this a panel, so it fills the list although its siblings with buttons
    // take cells.
    GameObject* popup = Make("Popup", list);
    popup->AddComponent<engine::CanvasGroup>();
    Compute(canvas);

    EXPECT_EQ(Placed(canvas), kScreen);
    EXPECT_EQ(Placed(list), kScreen) << "a root's child fills it";
    EXPECT_EQ(Placed(popup), kScreen) << "a panel fills its parent";
    const float pad = UiLayoutPass::kGridPadding;
    EXPECT_EQ(Placed(first), (Rect{pad, pad, UiLayoutPass::kCellWidth, UiLayoutPass::kCellHeight}));
    // One padding from the edge, then one cell and one spacing down. The Sound object between the
    // two buttons leaves no gap.
    EXPECT_EQ(Placed(second), (Rect{pad, pad + UiLayoutPass::kCellHeight + UiLayoutPass::kGridSpacing,
                                    UiLayoutPass::kCellWidth, UiLayoutPass::kCellHeight}));
    EXPECT_EQ(Placed(label), Placed(second)) << "a label fills the control it sits on";
    EXPECT_EQ(pass.Find(hidden), nullptr);
}

TEST_F(UiLayoutPassTest, AStripShareOneRowAndATallContainerWrapsIntoColumns) {
    GameObject* canvas = Make("Canvas");
    GameObject* strip = Make("Strip", canvas);
    // 616 by 66 leaves 600 by 50 once a padding of 8 is taken from each side.
    strip->AddComponent<engine::UiRect>()->placement = UiPlacement::At({0, 0}, {616, 66});
    GameObject* a = MakeButton("A", strip);
    MakeButton("B", strip);
    GameObject* c = MakeButton("C", strip);
    GameObject* tall = Make("Tall", canvas);
    // Anchored at the bottom right, so it covers 700 to 1000 across and 484 to 600 down, with 100
    // of height inside the padding.
    tall->AddComponent<engine::UiRect>()->placement = UiPlacement::At({1, 1}, {300, 116});
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = MakeButton("Cell" + std::to_string(i), tall);
    Compute(canvas);

    // 600 wide less the spacing, in three; the whole height less the padding.
    EXPECT_EQ(Placed(a), (Rect{8, 8, 196, 50}));
    // Three cells and two spacings of 6 make (600 - 12) / 3 = 196 each, so a cell starts 202 after
    // the one before it. The padding and spacing are written out as numbers here, so changing the
    // constants means changing these too.
    EXPECT_EQ(Placed(c), (Rect{8 + 2 * 202, 8, 196, 50}));
    // 100 high holds three of the smallest cells: five make two columns of three and two.
    const Rect area = Placed(tall);
    EXPECT_EQ(Placed(cells[0]).x, area.x + 8);
    // The third cell is still in the first column, two steps of cell height and spacing below the
    // first.
    EXPECT_EQ(Placed(cells[2]).y, Placed(cells[0]).y + 2 * (Placed(cells[0]).height + 6));
    // The fourth cell opens the second column, back at the top. Only its being further right is
    // checked, not the exact distance.
    EXPECT_GT(Placed(cells[3]).x, Placed(cells[0]).x);
    EXPECT_EQ(Placed(cells[3]).y, Placed(cells[0]).y);
}

TEST_F(UiLayoutPassTest, ALayoutPlacesTheChildrenWithoutAPlaceOfTheirOwn) {
    GameObject* canvas = Make("Canvas");
    // A row shares out 1000 - 40 - 10 = 950 as 475 each, so the second child starts at 20 + 475 +
    // 10 = 505. A column shares out 550 as 275 each. A childLength of 100 replaces the share and
    // puts the second child at 20 + 100 + 10 = 130, while 0 means an equal share. Fit gives both
    // children the whole padded area.
    const struct {
        engine::UiLayoutKind kind;
        float childLength;
        Rect first, second;
    } cases[] = {
        // 1000 × 600 less 20 of padding; 10 apart.
        {engine::UiLayoutKind::Row, 0, {20, 20, 475, 560}, {505, 20, 475, 560}},
        {engine::UiLayoutKind::Column, 0, {20, 20, 960, 275}, {20, 305, 960, 275}},
        {engine::UiLayoutKind::Column, 100, {20, 20, 960, 100}, {20, 130, 960, 100}},
        {engine::UiLayoutKind::Fit, 0, {20, 20, 960, 560}, {20, 20, 960, 560}},
    };
    for (const auto& c : cases) {
        GameObject* box = Make("Box", canvas);
        auto* layout = box->AddComponent<engine::UiLayout>();
        layout->kind = c.kind;
        layout->spacing = 10;
        layout->padding = 20;
        layout->childLength = c.childLength;
        GameObject* first = MakeButton("First", box);
        // Stands between the two others on purpose: with a UiRect of its own it takes no share and
        // no spacing, and the layout's padding does not move it from the corner.
        GameObject* own = MakeButton("Own", box);
        own->AddComponent<engine::UiRect>()->placement = UiPlacement::At({0, 0}, {5, 5});
        GameObject* second = MakeButton("Second", box);
        Compute(canvas);
        EXPECT_EQ(Placed(first), c.first) << Show(Placed(first));
        EXPECT_EQ(Placed(second), c.second) << Show(Placed(second));
        EXPECT_EQ(Placed(own), (Rect{0, 0, 5, 5}));
        // The boxes of earlier cases stay under the canvas, so each is switched off before the
        // next is laid out.
        box->SetActive(false);
    }
}

TEST_F(UiLayoutPassTest, OpacityGroupsMultiplyDownTheHierarchy) {
    GameObject* canvas = Make("Canvas");
    GameObject* outer = Make("Outer", canvas);
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Make("Inner", outer);
    auto* group = inner->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.4f;
    // Set on the inner group only: the leaf below it inherits the false, while the outer group
    // keeps its true.
    group->blocksRaycasts = false;
    GameObject* leaf = MakeButton("Leaf", inner);
    Compute(canvas);
    EXPECT_FLOAT_EQ(pass.Find(outer)->alpha, 0.5f);
    // 0.5 × 0.4, compared with a tolerance because the product of the two floats is rounded.
    EXPECT_FLOAT_EQ(pass.Find(leaf)->alpha, 0.2f);
    EXPECT_TRUE(pass.Find(outer)->blocksRaycasts);
    EXPECT_FALSE(pass.Find(leaf)->blocksRaycasts);
}

TEST_F(UiLayoutPassTest, ATouchReachesTheTopmostUsableControlUnlessAShownPanelCoversIt) {
    GameObject* canvas = Make("Canvas");
    GameObject* button = MakeButton("Button", canvas);
    button->AddComponent<engine::UiRect>()->placement = UiPlacement::At({0, 0}, {200, 100});
    GameObject* label = Make("Label", button);
    label->AddComponent<engine::Text>();
    GameObject* popup = Make("Popup", canvas);
    auto* group = popup->AddComponent<engine::CanvasGroup>();
    // Covers the left half of the 200 by 100 button. It was made after the button, so it lies on
    // top: x = 50 hits both, 150 only the button and 250 neither.
    popup->AddComponent<engine::UiRect>()->placement = UiPlacement::At({0, 0}, {100, 100});
    auto* tapped = button->GetComponent<engine::Button>();
    int clicks = 0;
    tapped->onClick.AddListener([&clicks] { ++clicks; });

    Compute(canvas);
    EXPECT_EQ(pass.ControlAt({50, 50}), nullptr) << "the shown popup covers the button";
    EXPECT_EQ(pass.ControlAt({150, 50}), tapped) << "beside the popup, through the button's label";
    EXPECT_EQ(pass.ControlAt({250, 50}), nullptr) << "outside every control";
    group->SetShown(false);
    // The pass has to run again before the popup's new state shows in its answers.
    Compute(canvas);
    EXPECT_EQ(pass.ControlAt({50, 50}), tapped) << "a hidden popup lets touches through";
    ASSERT_TRUE(engine::TapControl(*tapped));
    EXPECT_EQ(clicks, 1);
    // No Compute follows, so this also checks that ControlAt looks at the control's present state
    // and not at one stored by the pass.
    tapped->interactable = false;
    EXPECT_EQ(pass.ControlAt({50, 50}), nullptr) << "a button a player cannot use takes the touch and does nothing";
}

TEST_F(UiLayoutPassTest, ATapFlipsAToggleAndMovesADropdownToItsNextOption) {
    GameObject* canvas = Make("Canvas");
    auto* toggle = Make("Toggle", canvas)->AddComponent<engine::Toggle>();
    auto* dropdown = Make("Dropdown", canvas)->AddComponent<engine::Dropdown>();
    dropdown->AddOptions({"EASY", "NORMAL", "HARD"});
    // Index 2 is the last of the three options, so the next tap has to wrap round to 0.
    dropdown->SetValueWithoutNotify(2);
    EXPECT_TRUE(engine::TapControl(*toggle));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(engine::TapControl(*dropdown));
    EXPECT_EQ(dropdown->value(), 0) << "after the last option comes the first";
}

TEST_F(UiLayoutPassTest, AListsRowsSitAtTheirScrolledPlaces) {
    // Six rows of 120 make 720 of content for a viewport of 300, so a scroll of 150 lies within
    // the range, which ends at 420.
    struct Rows : engine::ScrollerDataSource {
        int GetNumberOfCells(engine::ScrollerController*) override { return 6; }
        float GetCellViewSize(engine::ScrollerController*, int) override { return 120; }
        engine::ScrollerCellView* GetCellView(engine::ScrollerController* list, int, int) override {
            return list->GetCellView("Row");
        }
    };
    // Registered before ReloadData, since the data source asks the list for its views by this
    // name.
    engine::Assets::RegisterTemplate("Row", [](GameObject& root) {
        root.AddComponent<engine::ScrollerCellView>();
        root.AddComponent<engine::Image>();
    });
    Rows rows;
    GameObject* canvas = Make("Canvas");
    GameObject* listObject = Make("List", canvas);
    listObject->AddComponent<engine::UiRect>()->placement = UiPlacement::At({0, 0}, {300, 300}, {0, 100});
    auto* list = listObject->AddComponent<engine::ScrollerController>();
    // Matches the height of the placement above; the list is told its viewport separately from the
    // UiRect.
    list->SetViewportHeight(300);
    list->SetDataSource(&rows);
    list->ReloadData();
    list->SetScrollPosition(150);
    Compute(canvas);
    const auto shown = list->ActiveCellViews();
    // Without this the loop below would pass when the list shows no rows at all.
    ASSERT_FALSE(shown.empty());
    // Row 1 begins 120 down the content, 30 below the viewport's top once scrolled by 150.
    for (const engine::ScrollerCellView* row : shown) {
        // The 100 is the list's own offset down the canvas. Row 2, for example, belongs at 100 +
        // 240 - 150 = 190.
        const float top = 100 + 120.0f * static_cast<float>(row->dataIndex()) - 150;
        EXPECT_EQ(Placed(row->gameObject), (Rect{0, top, 300, 120})) << "row " << row->dataIndex();
    }
}

}  // namespace
