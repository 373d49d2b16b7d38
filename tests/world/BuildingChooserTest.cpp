/*
 * Plays the building carousel in a headless game and checks selecting, equipping, buying and
 * greying. A test sets the saved state it needs, calls Open to reach the tower tab, then uses Show
 * to bring a building to the middle and PressCard to tap the card there. The results are read back
 * from GameDataUtils, which the game and the tests share.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIMessagePanel.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/buildings/Buildings.h"
#include "world/buildings/ChoseScrollView.h"
#include "world/hub/MapRoot.h"

namespace {

struct BuildingChooser : testing::Test {
    static constexpr int kDiamondBuilding = 10;

    // Sets the reference that Show and PressCard go through, so it has to come before them.
    // Calling it again after a tab change fetches the component anew.
    void Open() {
        Game().OpenMessagePanel(true);
        Game().MessagePanel->ChangeTag(UIMessagePanel::kTowerTab);
        game.Wait(1);
        carousel = game.Require("Carousel")->Get<ChoseScrollView>();
    }
    void Show(int building) {
        carousel->UpdateSelection(building);
        game.Wait(0.6f);
    }
    /// The card in the middle is drawn last.
    void PressCard() { game.Tap(game.PointOf(*carousel->GetNode()->Children().back()->Find("Image/choseBtn"))); }
    void Press(std::string_view path) {
        game.Tap(path);
        game.Wait(0.6f);
    }

    HeadlessGame game{{.prepare = [] { GameDataUtils.m_CurrentTowerIndex = 0; }}};
    Ref<ChoseScrollView> carousel;
};

TEST_F(BuildingChooser, ArrowsSwipesAndIconsSelectRoundTheCarousel) {
    Open();
    Press("btnLast");
    EXPECT_EQ(carousel->SelectedIndex(), Buildings::Count() - 1);
    const Vec2 middle = game.PointOf(*carousel->GetNode());
    // Dragging 150 to the left goes one building on, and from the last building that wraps round
    // to 0.
    game.Drag(middle, middle - Vec2{150, 0}, 0.2f);
    game.Wait(0.6f);
    EXPECT_EQ(carousel->SelectedIndex(), 0);
    Press("Building6/btnSelect");
    EXPECT_EQ(carousel->SelectedIndex(), 6);
    EXPECT_TRUE(game.Visible("Building6/imgSelectFrame"));
    EXPECT_FALSE(game.Visible("Building0/imgSelectFrame"));
}

TEST_F(BuildingChooser, OnlyAnEarnedBuildingCanBeEquipped) {
    // With a maximum of 1, building 2 is still out of reach while building 1 is earned.
    GameDataUtils.m_CurrentTowerMax = 1;
    Open();
    Show(2);
    PressCard();
    game.Wait(0.6f);
    EXPECT_EQ(game.Top(), "UI_MessagePanel");

    Show(1);
    PressCard();
    EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, 0) << "the screen is not covered yet";
    game.Wait(2);
    EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, 1);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    EXPECT_FALSE(Game().UIOpenInTop);
}

TEST_F(BuildingChooser, ADiamondBuildingIsPaidForOnce) {
    const int cost = Buildings::Row(kDiamondBuilding).UnlockCostDiamond;
    // Twice the price is put in, so a second charge from the double click below would leave 0
    // instead of one price.
    GameDataUtils.m_CurrentDiamondNum = 2 * cost;
    Open();
    Show(kDiamondBuilding);
    PressCard();
    game.Wait(0.6f);
    const auto yes = game.Require("BackGroup/Yes")->Get<Button>();
    yes->Click();
    yes->Click();
    game.Wait(2);
    game.Restart();
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, cost);
    EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, kDiamondBuilding);
    EXPECT_FALSE(Buildings::IsForSale(kDiamondBuilding));
}

TEST_F(BuildingChooser, OnlyThePictureOfABuildingThatIsNotTheirsIsGrey) {
    GameDataUtils.m_CurrentTowerMax = 3;
    GameDataUtils.m_UnlockTowerDataList.at(kDiamondBuilding).IsUnlock = true;
    Open();
    // With a maximum of 3, building 2 is theirs and 4 is not. Building 10 lies above the maximum
    // too, but its own unlock flag keeps it in colour.
    for (const auto& [building, grey] : {std::pair{2, false}, {4, true}, {kDiamondBuilding, false}, {15, true}}) {
        Show(building);
        const auto picture = carousel->GetNode()->Children().back()->Find<Image>("Image/towerRoot/imgTower");
        EXPECT_EQ(picture->GetMaterial() == Material::Grey, grey) << building;
    }
}

TEST_F(BuildingChooser, TheOffersBuildingJoinsTheListAndCanBeEquipped) {
    Open();
    GameDataUtils.TowerUnlockInfoData.push_back(MapRoot::AddNewTowerInfo());
    Game().MessagePanel->ChangeTag(0);
    Open();
    Show(22);
    PressCard();
    game.Wait(0.6f);
    EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, 22);
}

}  // namespace
