/*
 * Plays the permanent assets through a headless game: tests give assets straight into the save
 * data, work the asset tab by taps, and check prices, captions, slots and line icons. The tests
 * share GameDataUtils with the running game, so levels and piece counts can be set by hand, which
 * is done before the tab that shows them is opened.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "rewards/equipment/EquipmentRules.h"
#include "rewards/equipment/UIAssetsTipsPanel.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

// Asset_<line>_<effect>: 1 is a discount, 2 more profit, 3 more speed.
void Give(const std::string& id, int copies = 1) {
    for (int i = 0; i < copies; ++i) MapRoot::AddDefineProps(PropsType::Permanent, id);
}

std::vector<std::string> Ids(EquipmentRules::SortOrder order) {
    std::vector<std::string> ids;
    for (const PermanentProps& asset : EquipmentRules::Collection(order)) ids.push_back(asset.StrId);
    return ids;
}

class EquipmentTest : public testing::Test {
protected:
    // The pause lets what the first tap opened settle before the second tap. Nothing waits after
    // the second, so callers can read the tab at once.
    void OpenTab() {
        game.Tap("btnPropeller");
        game.Wait(0.5f);
        game.Tap("btnAsset");
    }
    void TapAndSettle(std::string_view path) {
        game.Tap(path);
        game.Wait(0.5f);
    }
    // Equips whatever heads the list at that moment. Repeated calls move down the list only
    // because an equipped asset leaves the collection.
    void EquipFirst() {
        TapAndSettle("Content/CollectionItem");
        TapAndSettle("UseButton");
    }
    static Ref<Node> Icons(int line) { return Node::FindInScene("Line" + std::to_string(line) + "/BuffIconListRoot"); }
    // Lines count from 0 here but from 1 in asset ids, so Asset_1_2 acts on Price(0).
    static BigInteger Price(int line) { return GameDataUtils.m_ProductionData[line].Price; }

    HeadlessGame game;
};

TEST_F(EquipmentTest, SortsByEffectOrByLevel) {
    Give("Asset_1_2", 4);
    Give("Asset_1_3");
    Give("Asset_9_1", 2);
    Give("Asset_2_1");
    Give("Asset_3_1", 2);
    // Further copies add no new entry, so index 3 is Asset_2_1, the fourth id given.
    GameDataUtils.PermanentPropsList[3].CurrentLevel = 2;
    using Order = std::vector<std::string>;
    // A higher level beats more pieces and a higher line together.
    EXPECT_EQ(Ids(EquipmentRules::SortOrder::ByEffect),
              (Order{"Asset_2_1", "Asset_9_1", "Asset_3_1", "Asset_1_3", "Asset_1_2"}));
    EXPECT_EQ(Ids(EquipmentRules::SortOrder::ByLevel),
              (Order{"Asset_2_1", "Asset_1_2", "Asset_9_1", "Asset_3_1", "Asset_1_3"}));
}

TEST_F(EquipmentTest, LevelsUpThenEquipsAtTheNewPowerAndUnequipsOnce) {
    // Three copies are exactly enough: the first is the asset itself and the other two meet the
    // need of 2 at level 1, so the level-up leaves 0 of 4.
    Give("Asset_1_2", 3);
    const BigInteger plain = Price(0);
    OpenTab();
    TapAndSettle("Content/CollectionItem");
    game.Tap("ChackButton");
    EXPECT_EQ(game.TextOf("BackGroup/CollectionItem"), "lv2 | 0/4");
    TapAndSettle("UseButton");
    // The factor is 4.5 at level 2; multiplying before dividing keeps the half in whole-number
    // arithmetic.
    EXPECT_EQ(Price(0), plain * 9 / 2);
    EXPECT_EQ(game.TextOf("Line0/BuffIconListRoot"), "X4.5");

    TapAndSettle("Slot0");
    const Ref<Button> unload = game.Require("NotUseButton")->Get<Button>();
    // Both clicks go to the held button with no time between them, so the second arrives before
    // the panel can settle.
    unload->Click();
    unload->Click();
    EXPECT_EQ(Price(0), plain);
    EXPECT_EQ(Icons(0)->ChildCount(), 0);
    EXPECT_EQ(EquipmentRules::GetCanEquiIndex(), 0);
}

TEST_F(EquipmentTest, TooFewPiecesLeadToTheChests) {
    Give("Asset_1_1", 2);
    OpenTab();
    TapAndSettle("Content/CollectionItem");
    EXPECT_EQ(game.TextOf("ChackButton"), "Find 1 more | to level up");
    TapAndSettle("ChackButton");
    TapAndSettle("OpenMoreChestButton");
    EXPECT_EQ(EquipmentRules::FindOwned("Asset_1_1")->CurrentLevel, 1);
    EXPECT_TRUE(game.CanTap("btnOpenDeluxChest"));
}

TEST_F(EquipmentTest, ADiscountThatCanGrowNoMoreInvitesNoLevelUp) {
    Give("Asset_1_1");
    PermanentProps& asset = GameDataUtils.PermanentPropsList.back();
    while (MapRoot::CanAssetLevelUp(asset)) ++asset.CurrentLevel;
    // With the need for pieces met, only the level cap can explain the absent level-up badge.
    asset.CurrentNumb = asset.CurrentNeedPice;
    OpenTab();
    EXPECT_FALSE(game.Visible("CanLevelUp"));
    TapAndSettle("Content/CollectionItem");
    EXPECT_EQ(game.TextOf("ChackButton"), GameDataUtils.GetUnitLanguageStr("Max"));
}

TEST_F(EquipmentTest, AFourthAssetTakesTheSlotThatIsTapped) {
    for (const char* id : {"Asset_4_2", "Asset_3_2", "Asset_2_2", "Asset_1_2"}) Give(id);
    const BigInteger plainFirst = Price(0);
    const BigInteger plainThird = Price(2);
    OpenTab();
    // With equal levels and copies the higher line comes first, so Asset_4_2, Asset_3_2 and
    // Asset_2_2 fill slots 0 to 2. The fourth call finds no free slot and leaves the game waiting
    // for a choice.
    for (int i = 0; i < 4; ++i) EquipFirst();
    TapAndSettle("ClickShieldObj");
    EXPECT_EQ(Price(0), plainFirst) << "the overlay cancels the swap";

    EquipFirst();
    TapAndSettle("Slot1");
    EXPECT_EQ(EquipmentRules::InSlot(1)->StrId, "Asset_1_2");
    EXPECT_EQ(Ids(EquipmentRules::SortOrder::ByLevel), std::vector<std::string>{"Asset_3_2"});
    EXPECT_EQ(Price(0), plainFirst * 3);
    // Asset_3_2 was pushed out of slot 1, so its line must fall back to the price read before
    // anything was equipped.
    EXPECT_EQ(Price(2), plainThird);
    EXPECT_EQ(Icons(0)->ChildCount(), 1);
    EXPECT_EQ(Icons(2)->ChildCount(), 0);
    EXPECT_FALSE(game.Visible("ClickShieldObj"));
}

TEST_F(EquipmentTest, ASlotsOldCopyLosesNoPieces) {
    Give("Asset_1_1");
    EquipmentRules::Equip("Asset_1_1");
    // The order matters: equipping first means that anything the slot remembers is older than
    // these 5 pieces. Unequipping must not write the older count back.
    GameDataUtils.PermanentPropsList[0].CurrentNumb = 5;  // as a chest of another world leaves it
    OpenTab();
    EXPECT_EQ(game.TextOf("Slot0"), "lv1 | 5/2");
    TapAndSettle("Slot0");
    TapAndSettle("NotUseButton");
    EXPECT_EQ(GameDataUtils.PermanentPropsList[0].CurrentNumb, 5);
}

TEST_F(EquipmentTest, LineIconsAreThereOnceAfterARestartAndFollowALevelUp) {
    Give("Asset_1_1");
    Give("Asset_1_3", 3);
    EquipmentRules::Equip("Asset_1_1");
    EquipmentRules::Equip("Asset_1_3");
    game.Restart();
    EXPECT_EQ(game.TextOf("Line0/BuffIconListRoot"), "25% | X2");
    OpenTab();
    TapAndSettle("Slot1");
    // The three copies of Asset_1_3 pay for one level. The icon is read right after the tap, with
    // no reopening or restart to refresh it.
    game.Tap("ChackButton");
    EXPECT_EQ(game.TextOf("Line0/BuffIconListRoot"), "25% | X4");
}

TEST_F(EquipmentTest, ATimedBuffsIconCountsDownAndGoes) {
    MapRoot::Instance()->AddDefineBuff("PropsProfit", 2, 0, 3, true, true);
    game.RunFrames(1);
    EXPECT_EQ(game.TextOf("Line0/BuffIconListRoot"), "X2 | 00:00:03");
    game.Wait(4.1f);
    EXPECT_EQ(Icons(0)->ChildCount(), 0);
}

TEST_F(EquipmentTest, TheTutorialsAnchorsLieOnWhatTheyStandFor) {
    Give("Asset_1_1");
    OpenTab();
    const Ref<UIBoosterPanel> panel = Game().boosterPanel;
    // Adds the horizontal and vertical gaps on screen; a sum below 2 tolerates rounding but not a
    // misplaced anchor.
    const auto distance = [this](const Ref<Node>& anchor, std::string_view path) {
        const Vec2 apart = anchor->ScreenPosition() - game.Require(path)->ScreenPosition();
        return std::abs(apart.x) + std::abs(apart.y);
    };
    EXPECT_LT(distance(panel->GuideFirstAssetRect, "Content/CollectionItem"), 2);
    EXPECT_LT(distance(panel->BtnTreasureGuideRect, "btnTreasure"), 2);

    // Calls the panel's own methods instead of tapping, in the order open, equip, close.
    panel->OpenFirstAsset();
    EXPECT_TRUE(Game().AssetsTipsPanel->GuideAssetUseBtnRect->IsActive());
    panel->EquipAsset();
    panel->OpenCloseAssetsTips(false);
    game.Wait(0.5f);
    EXPECT_TRUE(EquipmentRules::InSlot(0));
    EXPECT_EQ(game.Top(), "UI_BoosterPanel");
}

}  // namespace
