/*
 * Checks two kinds of scrolling content by what the player would see: a list that reuses a few
 * cells for many rows, and a strip that moves its children along as it scrolls. The list tests
 * hand over numbered items, scroll by drag or by offset, and read the label that lies at a
 * fraction of the list's rectangle. The strip tests flick and then look at the content's offset
 * and the child count. Both fixtures show their prefab through the shared engine, and time passes
 * only where a test runs frames or waits.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkFixture.h"
#include "framework/lists/ExampleController.h"
#include "framework/lists/GridAndLoopAdapt.h"
#include "framework/lists/ScrollRestrictor.h"

namespace {

// The label of item i is first + i, so Numbers(20, 100) shows "110" in the row with data index 10.
std::vector<ExampleItem> Numbers(int count, int first = 0) {
    std::vector<ExampleItem> items;
    for (int i = 0; i < count; ++i) items.push_back({std::to_string(first + i)});
    return items;
}

class RecycledListTest : public FrameworkFixture {
protected:
    RecycledListTest() { engine.RunFrames(1); }

    /// What the row says that lies at a point of the list, given as a fraction from its bottom left.
    std::string RowAt(Vec2 fraction) const {
        for (const Ref<RecycledCell>& cell : list->CurrentCells()) {
            // Inactive cells do not count. A point that no active cell covers, such as one past
            // the last row, gives "none".
            if (cell->IsActiveSelf() &&
                cell->GetNode()->ContainsScreenPoint(list->GetNode()->ScreenRect().At(fraction))) {
                return cell->Find<Text>("Name")->GetText();
            }
        }
        return "none";
    }
    // Position 1 is the head of the vertical list and 0 its end. The two frames let the list lay
    // out its cells before a test reads them.
    void ScrollTo(float position) {
        list->Get<ScrollRect>()->SetNormalizedPosition(1, position);
        engine.RunFrames(2);
    }

    static constexpr Vec2 kTop{0.5f, 0.92f};
    static constexpr Vec2 kBottom{0.5f, 0.08f};
    // This initialiser runs before the constructor's body, so the list already exists when the
    // first frame is run there.
    Ref<ExampleController> list = engine.Show("Prefabs/UI/Example/ExampleList")->Get<ExampleController>();
};

TEST_F(RecycledListTest, TenThousandRowsScrollWithOnlyTheVisibleOnesAlive) {
    list->SetCellData(Numbers(10'000));
    EXPECT_EQ(RowAt(kTop), "0");
    // The drag covers 660, six times the row step of 110, so the first cell in use must have moved
    // past row 4.
    engine.Drag({540, 1300}, {540, 640}, 0.5f);
    engine.Wait(1);
    EXPECT_GT(list->CurrentCells().front()->dataIndex, 4);
    ScrollTo(0);
    EXPECT_EQ(RowAt(kBottom), "9999");
    // An offset of 5000 * 110 puts row 5000 at the head at once, without a frame in between. Seven
    // rows fit, so the bottom one is 5006.
    list->UpdateScrolledPos({0, 5000 * 110});
    EXPECT_EQ(RowAt(kTop), "5000");
    EXPECT_EQ(RowAt(kBottom), "5006");
    ScrollTo(1);
    EXPECT_EQ(RowAt(kTop), "0");
    EXPECT_LE(list->Find("Viewport/Content")->ChildCount(), 9);
}

TEST_F(RecycledListTest, NewDataKeepsThePlaceAndShorterDataBringsTheRowsBack) {
    list->UpdateScrolledPos({0, 10 * 110});
    // The offset of ten rows survives the new data, so the top row is item 10 of a series that
    // starts at 100.
    list->SetCellDataNotCreate(Numbers(20, 100));
    EXPECT_EQ(RowAt(kTop), "110");
    // Two rows cannot fill an offset of ten, so the list needs time to come back to its head.
    list->SetCellDataNotCreate(Numbers(2));
    engine.Wait(2);
    EXPECT_EQ(RowAt(kTop), "0");
    EXPECT_EQ(RowAt(kBottom), "none");
    list->SetCellData({});
    EXPECT_EQ(RowAt(kTop), "none");
    list->SetCellDataNotCreate(Numbers(20));
    EXPECT_EQ(RowAt(kBottom), "6");
}

TEST_F(RecycledListTest, EveryLayoutStartsAtItsHead) {
    using enum RecycledList::Direction;
    const struct {
        RecycledList::Direction direction;
        bool reverse;
        Vec2 head;
    } cases[] = {{Vertical, true, kBottom}, {Horizontal, false, {0.08f, 0.5f}}, {Horizontal, true, {0.92f, 0.5f}}};
    for (const auto& [direction, reverse, head] : cases) {
        list->scrollDirection = direction;
        list->scrollReverse = reverse;
        // Awake is run again after the two fields change, so that the list takes up the new layout
        // before it gets data.
        list->Awake();
        list->SetCellData(Numbers(50));
        EXPECT_EQ(RowAt(head), "0");
        // Subtracting the head from {1, 1} mirrors it to the opposite edge, where the seventh row
        // lies.
        EXPECT_EQ(RowAt(Vec2{1, 1} - head), "6");
    }
}

TEST_F(RecycledListTest, AListThatIsFilledAtScaleZeroCatchesUp) {
    // At scale zero the list has no extent on the screen. One frame at full scale must be enough
    // to show the rows.
    list->GetNode()->SetScale(0);
    list->SetCellData(Numbers(20));
    engine.RunFrames(2);
    list->GetNode()->SetScale(1);
    engine.RunFrames(1);
    EXPECT_EQ(RowAt(kTop), "0");
}

TEST_F(RecycledListTest, ARemovedRowIsSlidOver) {
    list->MoveCellWithAnim(0, {this, [this] { list->SetCellDataNotCreate(Numbers(19, 2)); }});
    // Data that arrives during the slide must not disturb it: the row below still reaches the top,
    // and the callback's 19 items are what remains.
    list->SetCellDataNotCreate({});
    engine.Wait(0.2f);
    EXPECT_EQ(RowAt(kTop), "2");
    engine.Wait(0.2f);
    EXPECT_EQ(list->CellData().size(), 19u);
    EXPECT_EQ(RowAt(kTop), "2");
    EXPECT_EQ(RowAt(kBottom), "8");
}

TEST_F(RecycledListTest, ARowSlidesToAGivenTopWithinItsMargins) {
    const Ref<RecycledCell> row = list->CurrentCells()[1];
    // The first row starts 20 below the edge and the step is 110, which gives -130 for the second.
    // Right and bottom are negative because they are measured inwards: -20 - 100 = -120.
    EXPECT_EQ(row->Top(), -130);
    row->SetTopWithAnim(-20, 0.1f);
    engine.Wait(0.2f);
    EXPECT_EQ((Vec2{row->Left(), row->Top()}), (Vec2{20, -20}));
    EXPECT_EQ((Vec2{row->Right(), row->Bottom()}), (Vec2{-20, -120}));
}

class LoopingStripTest : public FrameworkFixture {
protected:
    // A positive distance moves towards the end of the strip and a negative one pulls back past
    // its start. The wait lets the movement settle.
    void Flick(float distance) {
        engine.Drag({540, 960}, {540, 960 - distance}, 0.3f);
        engine.Wait(3);
    }

    Ref<GridAndLoopAdapt> strip = engine.Show("Prefabs/Framework/Strip")->Get<GridAndLoopAdapt>();
};

TEST_F(LoopingStripTest, TheRestrictorHoldsTheStripWithinItsRange) {
    EXPECT_TRUE(strip->CheckScrollInTop());
    Flick(-600);
    EXPECT_NEAR(strip->Find("Content")->AnchoredPosition().y, 0, 0.5f);
    for (int i = 0; i < 4; ++i) Flick(900);
    EXPECT_FALSE(strip->CheckScrollInTop());
    // The furthest offset is the length of 30 items of 100 less a view of 400, so 2600.
    EXPECT_NEAR(strip->Find("Content")->AnchoredPosition().y, 30 * 100 - 400, 0.5f);
    EXPECT_LE(strip->childCount(), 7);
}

TEST_F(LoopingStripTest, InLoopModeItRunsOnBeforeItsFirstItem) {
    int lowest = 0;
    strip->isLoopMode = true;
    // Loop mode alone is not enough here: the restrictor would pull the strip back to its range,
    // so its limit is lifted too.
    strip->Get<ScrollRestrictor>()->movementType = ScrollRestrictor::MoveMentType::Unrestricted;
    strip->onChildEnterViewPort = {this, [&](Ref<Node>, int index) { lowest = std::min(lowest, index); }};
    Flick(-600);
    EXPECT_LT(lowest, -5);
    EXPECT_LE(strip->childCount(), 7);
}

}  // namespace
