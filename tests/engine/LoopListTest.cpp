/*
 * Drives a list that reuses its cells through a headless engine with drags, scrolls and waits, and
 * reads back the indexes that its cells show. The fixture shows the list prefab; each test then
 * sets totalCount and refills before it moves anything.
 */
#include <gtest/gtest.h>

#include "engine/ui/LoopList.h"
#include "support/HeadlessEngine.h"

namespace {

class NumberedLoopCell : public LoopCell {
public:
    void ScrollCellIndex(int newIndex) override { index = newIndex; }
    int index = 0;
};
REGISTER_COMPONENT(NumberedLoopCell);

struct LoopListTest : testing::Test {
    std::vector<int> Shown() const {
        std::vector<int> indexes;
        for (const auto& cell : list->Cells()) indexes.push_back(cell->Get<NumberedLoopCell>()->index);
        return indexes;
    }

    HeadlessEngine engine;
    // Declared after engine, which has to exist before it can show the prefab.
    Ref<LoopList> list = engine.Show("Prefabs/Engine/LoopList")->Get<LoopList>();
};

TEST_F(LoopListTest, AnEndlessListRunsBothWaysOnTwoCells) {
    list->totalCount = LoopList::kEndless;
    list->RefillCells();
    // Dragging to the right uncovers the cell before 0, which is -1 in an endless list.
    engine.Drag({440, 960}, {700, 960}, 0.3f);
    EXPECT_EQ(Shown(), (std::vector{-1, 0}));

    list->ScrollToCell(7, 4000);
    engine.Wait(1);
    EXPECT_EQ(Shown(), std::vector{7});
    EXPECT_EQ(list->GetCurrentIndex(), 7);
    EXPECT_EQ(list->Content()->ChildCount(), 2);
}

TEST_F(LoopListTest, AFiniteListStopsAtItsEndsAndADisabledOneStandsStill) {
    list->totalCount = 3;
    list->RefillCells();
    engine.Drag({440, 960}, {700, 960}, 0.3f);
    EXPECT_EQ(Shown(), std::vector{0});
    // Index 9 lies past the last of three cells, so the scroll ends at 2.
    list->ScrollToCell(9, 4000);
    engine.Wait(1);
    EXPECT_EQ(Shown(), std::vector{2});

    list->SetEnabled(false);
    engine.Drag({440, 960}, {700, 960}, 0.3f);
    EXPECT_EQ(Shown(), std::vector{2});
}

}  // namespace
