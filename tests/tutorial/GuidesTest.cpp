/*
 * Plays the tutorial in a headless game and checks that its guides begin, wait, pay out and end as
 * they should. A Lesson ties a guide to its last step and to a way of provoking it. Learn works
 * through one by taking the step that shows, else clearing what covers the home screen, else
 * provoking the guide, until the stored step reaches the end. The table of lessons serves both one
 * long game of a new player and separate games for each guide; the other tests set up a single
 * situation. Progress lives in the global GameDataUtils, which the helpers read and also set.
 */
#include "support/Guides.h"

#include <gmock/gmock.h>

#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"
#include "tutorial/PlayerGuideController.h"
#include "tutorial/spotlight/CircleGuidanceController.h"
#include "upgrades/panel/UIUpgradePanel.h"
#include "world/hub/MapRoot.h"

namespace {

using Guides::Aim;
using enum GuideType;

constexpr char kHome[] = "UI_MenuNavigation";

// Gives a reference, so tests can also assign to it to place a guide at a step. Zero means not yet
// begun, and a guide is over when this equals its Lesson's steps.
int& Step(GuideType guide) { return GameDataUtils.GuideProgress(guide).StepIndex; }
const std::string& NameOf(GuideType guide) { return GameState::GuideTypeName.at(static_cast<size_t>(guide)); }
const ProductionData& FirstLine() { return GameDataUtils.m_ProductionData.at(0); }

/// Taps what is there, unless a guide has begun.
void Try(HeadlessGame& game, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        // Asked anew for each path, because the tap before may have started a guide, and a further
        // tap would then interfere with it.
        if (!Game().IsGuideRunning() && game.CanTap(path)) game.Tap(path);
        game.Wait(0.7f);
    }
}

/// Grants what the guide waits for, gives it time to begin, and else goes looking for it.
void Earn(HeadlessGame& game, GuideType guide, std::initializer_list<std::string_view> paths = {}) {
    // Only a guide that has not begun is granted. One that was interrupted, say by a restart, is
    // found again through the paths.
    if (Step(guide) == 0) MapRoot::FunctionUnlockGuideTest(guide);
    // The result may be ignored: if a guide shows, Try taps nothing, and if none does, Try goes
    // looking for it.
    game.WaitFor(Guides::IsShowing, 2.1f);
    Try(game, paths);
}

void GoUnderground(HeadlessGame& game) {
    if (GameDataUtils.CurrentWorld != 1) game.GoToWorld(1);
    game.Wait(1);
}

// The last step waits behind btnInfo. Before that, the player is given seventy times the line's
// cost and holds its level button for four seconds to get to the milestone.
void ReachAMilestone(HeadlessGame& game) {
    if (Step(milestone) == 2) return Try(game, {"btnInfo"});
    GameController::ADDMoney(FirstLine().Cost * 70);
    game.Wait(0.5f);
    game.Hold("Line0/Floor/LevelUpButton", 4);
}

// The steps before the fourth are met on the rebirth page. The last one needs a rebirth to have
// happened, so the money for it is granted and the game reset, but only while m_CurrentTowerMax is
// 0.
void GrowFamous(HeadlessGame& game) {
    if (Step(rebirth) < 4) return Earn(game, rebirth, {"btnRebirth"});
    if (GameDataUtils.m_CurrentTowerMax == 0) {
        GameController::ADDMoney(Game().OneT);
        game.Wait(1);
        Game().ReSetGame();
    }
    game.WaitFor(Guides::IsShowing, 10);
}

// Unlocks the first line, opens the upgrade page and hires. The second btnUpgrade closes the page
// again, as the guide is to be met on the home screen.
void HireUnderground(HeadlessGame& game) {
    GoUnderground(game);
    GameController::ADDMoney(1'000'000'000);
    Try(game, {"Line0/LockMask/UnLockButton", "btnUpgrade", "btnVipBuy", "btnUpgrade"});
    game.Wait(1);
}

/// A guide, and what a player does on the home screen to meet it or to take it up again.
struct Lesson {
    // Here steps is the step index at which the guide counts as finished. Learn may call provoke
    // many times, from any step in between, so it has to work when part of its job is already
    // done.
    GuideType guide;
    int steps;
    void (*provoke)(HeadlessGame&);
};

// The order matters: the new player's test goes through the table from top to bottom in one game,
// so each lesson starts from what the earlier ones left behind.
const Lesson kLessons[] = {
    {normal, 5,
     [](auto& game) {
         Try(game, {"Line0/LockMask/UnLockButton", "Line0/ClickMask"});
     }},
    {milestone, 3, ReachAMilestone},
    {vip, 3, [](auto& game) { Earn(game, vip, {"btnUpgrade"}); }},
    {booster, 2,
     [](auto& game) {
         Earn(game, booster, {"btnPropeller", "btnBooster"});
     }},
    {turntable, 2, [](auto& game) { Earn(game, turntable); }},
    {counselor, 5,
     [](auto& game) {
         Earn(game, counselor, {"btnUpgrade", "btnCounselor"});
     }},
    {rebirth, 5, GrowFamous},
    {exchangeGoldTickets, 1, [](auto& game) { Try(game, {"GoldTicketsButton"}); }},
    {chest, 5,
     [](auto& game) {
         Earn(game, chest, {"btnPropeller", "btnAsset"});
     }},
    {hunt, 1,
     [](auto& game) {
         Try(game, {"TreasureHuntButton/Button", "InTreasureHuntButton"});
         game.Wait(2);
     }},
    {fame, 2,
     [](auto& game) {
         Earn(game, fame, {"btnUpgrade", "btnPR"});
     }},
    {Activity, 1, [](auto& game) { game.Wait(2); }},
    {UnlockMap2, 4, [](auto& game) { Earn(game, UnlockMap2, {"ToUnderGroupButton"}); }},
    {Invite, 1, [](auto&) { Game().OpenFriendInvitePanel(); }},
    {InMap2, 2, GoUnderground},
    {VipSkill, 1, HireUnderground},
};

/// Neither the tip nor the finger is off the screen or in the way.
void ExpectClearLayout(HeadlessGame& game) {
    const Ref<PlayerGuideController> overlay = Game().playerGuideController;
    const Ref<CircleGuidanceController> spotlight = overlay->Spotlight();
    SCOPED_TRACE(game.TextOf("PlayerGuideController"));
    const Rect screen{{}, kScreenSize};
    for (const char* path : {"UIRoot/tipsBox_Tr", "UIRoot/tipsBox2_Tr", "UIRoot/finger_Img/Hand/Picture"}) {
        const Ref<Node> node = overlay->Find(path);
        if (!node->IsActive()) continue;
        const Rect rect = node->ScreenRect();
        // A rectangle equals its intersection with the screen only if no part of it sticks out.
        EXPECT_TRUE(rect.Intersection(screen) == rect) << path;
        // Without a spotlight there is no target that the tip or the finger could cover.
        if (!spotlight->IsActiveSelf()) continue;

        const Rect target = spotlight->targetRect()->ScreenRect();
        EXPECT_TRUE(screen.Contains(target.Center()) && spotlight->targetRect()->IsActive());
        constexpr Vec2 kFingertip{20, 20};
        // The target is shrunk by 20 units on each side first, so slight overlaps at its edge are
        // allowed. A target from 100 to 200 must be clear from 120 to 180.
        EXPECT_FALSE(rect.Overlaps({target.min + kFingertip, target.max - kFingertip})) << path;
    }
}

/// Gets past what is on top of the home screen. False when nothing is.
bool Dismiss(HeadlessGame& game) {
    // Does one thing for each call, so several panels on top of each other take several turns of
    // Learn. The special buttons are looked for first, and closing the panel is the last resort.
    if (game.Top() == kHome) return false;
    if (game.Visible("SkipButton")) {
        game.Tap("SkipButton");
    } else if (game.Visible("BackGroup/NextButton")) {
        game.Tap("BackGroup/NextButton");
    } else if (Game().IsGuideRunning() && Step(chest) == 1) {
        // With the chest guide at its step 1 the way on is the continue button, which may not
        // accept a tap at once, so it is waited for.
        EXPECT_TRUE(game.WaitFor([&] { return game.CanTap("bg/btnContinue"); }));
        game.Tap("bg/btnContinue");
    } else {
        Game().CloseCurrentPanel();
    }
    game.Wait(0.6f);
    return true;
}

// Obedient taps the hole each time. Contrary first taps outside it at each new step. Quitting taps
// the hole and then restarts the game.
enum class Manner { Obedient, Contrary, Quitting };

/// Plays until the guide is over and the home screen is free again.
void Learn(HeadlessGame& game, const Lesson& lesson, Manner manner) {
    SCOPED_TRACE(NameOf(lesson.guide));
    // No step has this number, so step 0 counts as not yet missed.
    int missedAt = -1;
    // The limit turns a guide that never ends into failed expectations below, rather than a test
    // that hangs.
    for (int turn = 0; turn < 60; ++turn) {
        if (Guides::AwaitStep(game)) {
            ExpectClearLayout(game);
            // Some steps insist on their hole, so each is missed only once.
            const int step = Step(lesson.guide);
            // For a step 0 that shows twice, the first exchange gives -1 and the tap goes outside;
            // the second gives 0 and the tap goes into the hole.
            const bool misses = manner == Manner::Contrary && std::exchange(missedAt, step) != step;
            Guides::TakeStep(game, misses ? Aim::Outside : Aim::Hole);
            if (manner != Manner::Quitting) continue;
            // Leaves the tap a moment to take effect before the game is quit.
            game.Wait(0.4f);
            game.Restart();
        } else if (!Dismiss(game)) {
            // Asked only when no step shows and nothing covers the home screen, so a guide that
            // has reached its last index still gets its closing panels cleared away first.
            if (Step(lesson.guide) >= lesson.steps) break;
            lesson.provoke(game);
        }
    }
    EXPECT_EQ(Step(lesson.guide), lesson.steps);
    EXPECT_EQ(game.Top(), kHome);
    EXPECT_FALSE(Game().IsGuideRunning() || Game().UIOpenInTop || Game().m_MapRoot->isOpenGuideMenuBtnCanNotClick);
}

/// A game in which only this guide is still to come.
GameSetup Before(GuideType guide, int step = 0) {
    // The first guide needs a new game, in which no other guide has been finished beforehand.
    if (guide == normal) return {.save = ""};
    return {.save = guide == vip || guide == milestone ? "started" : "late", .prepare = [guide, step] {
                Stages::FinishAllGuides();
                Step(VipSkill) = 1;  // where play leaves it, which keeps the pollers going
                // Comes last so that it also holds when the guide is VipSkill itself, which the
                // line above would otherwise leave at its final step.
                Step(guide) = step;
            }};
}

TEST(Tutorial, LeadsANewPlayerThroughAllSixteenGuides) {
    HeadlessGame game({.save = ""});
    for (const Lesson& lesson : kLessons) Learn(game, lesson, Manner::Obedient);
    // Diamonds may come from other sources as well, so only a minimum is asked; the gold tickets
    // must be exactly the counselor's gift of 50.
    EXPECT_GE(GameDataUtils.m_CurrentDiamondNum, 100);
    EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, 50);
}

// Adds nothing to the fixture but the lesson as a parameter, so each guide is tested in a game of
// its own.
class EachGuide : public testing::TestWithParam<Lesson> {};

TEST_P(EachGuide, EndsThoughEveryHoleIsMissed) {
    HeadlessGame game(Before(GetParam().guide));
    Learn(game, GetParam(), Manner::Contrary);
}

TEST_P(EachGuide, EndsThoughTheGameIsQuitAfterEveryTap) {
    HeadlessGame game(Before(GetParam().guide));
    Learn(game, GetParam(), Manner::Quitting);
}

// Names each test after its guide. GoogleTest wants such names to be unique and made of letters,
// digits and underscores, which binds the entries of GuideTypeName.
INSTANTIATE_TEST_SUITE_P(Tutorial, EachGuide, testing::ValuesIn(kLessons),
                         [](const auto& test) { return NameOf(test.param.guide); });

TEST(Tutorial, APressInTheHoleBuysOneLevelHoweverLongItLasts) {
    for (const float seconds : {0.0f, 2.0f}) {
        HeadlessGame game({.save = "started", .prepare = [] {
                               Step(normal) = 4;
                               GameDataUtils.m_CurrentMoney = 100'000;
                           }});
        game.WaitFor(Guides::IsShowing, 1);
        // If no step shows, value() throws and the test fails here instead of pressing at a
        // meaningless point.
        game.Hold(Guides::AwaitStep(game).value(), seconds);
        game.Wait(1);
        // The save "started" has this line at level 2, so 3 means exactly one level, both for a
        // short tap and for a press of two seconds.
        EXPECT_EQ(FirstLine().Level, 3) << seconds;
    }
}

TEST(Tutorial, TheManagerGuideLeavesItsPageOpenWithOneManagerHired) {
    HeadlessGame game(Before(vip));
    GameController::ADDMoney(100'000'000);
    game.Wait(1.1f);
    while (const auto point = Guides::AwaitStep(game)) game.Hold(*point, 0.6f);

    EXPECT_EQ(game.Top(), "UI_UpgradePanel");
    EXPECT_TRUE(FirstLine().Auto);
    // Counts over all managers, so a long press that went on to hire a second one would be
    // noticed.
    EXPECT_EQ(std::ranges::count(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade, true), 1);
    game.Tap("btnUpgrade");
    EXPECT_EQ(game.Top(), kHome);
}

// As a player meets it who buys levels once the guide has first called: the hire waits until the first manager can be
// paid for, the guide tells that managers keep earning only once one is hired, and a restart takes the hire up again.
TEST(Tutorial, TheManagerGuideWaitsAtItsHireUntilTheFirstManagerIsPaidFor) {
    HeadlessGame game(Before(vip));
    const BigInteger price = GameDataUtils.VipUpgradeDataInfoList.at(0).Price;
    // The first manager is the one whose price was read above, so its own flag is checked and not
    // just any hire.
    const auto isHired = [] { return static_cast<bool>(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(0)); };
    const auto isLit = [&game] { return game.Visible("btnUpgrade/light_Img") != nullptr; };
    GameController::ADDMoney(price);
    game.Wait(1.1f);
    ASSERT_TRUE(Guides::TakeStep(game, Aim::Outside));  // the call to the Upgrade page, put off
    game.Wait(1);
    ASSERT_EQ(Step(vip), 1);
    // Puts the purse exactly 37,000 below the price. Adding that amount later lands on the price
    // itself, which tests the boundary at which the hire becomes affordable.
    GameDataUtils.m_CurrentMoney = price - 37'000;  // spent on levels meanwhile

    game.Tap("btnUpgrade");
    game.Wait(1);
    EXPECT_FALSE(Guides::IsShowing()) << "no hire is asked for that cannot be paid for";
    // A second tap on the same button closes the page, and the light on the button is then judged
    // from the home screen.
    game.Tap("btnUpgrade");
    game.Wait(1.1f);
    EXPECT_FALSE(isLit());
    GameController::ADDMoney(37'000);
    game.Wait(1.1f);
    EXPECT_TRUE(isLit()) << "the Upgrade page calls again once the hire can be paid for";

    game.Restart();
    game.Wait(1.1f);
    EXPECT_TRUE(isLit());
    game.Tap("btnUpgrade");
    std::optional<Vec2> hole = Guides::AwaitStep(game);
    ASSERT_TRUE(hole);
    EXPECT_THAT(game.TextOf("PlayerGuideController/UIRoot/tipsBox_Tr"), testing::HasSubstr("Hire this manager"));
    // The finger is at the button of the manager that the words ask for, and not at the next one's.
    const Vec2 finger = game.Require("UIRoot/finger_Img/Hand/Picture")->ScreenRect().Center();
    // The guide's target sits directly inside its row, so the row's siblings are the other
    // managers, whose distance to the finger is compared with the first one's.
    const Ref<Node> firstRow = Game().uiUpgradePanel->FirstVipUpgradeCellRect()->Parent();
    for (const Ref<Node>& row : firstRow->Parent()->Children()) {
        // Hidden rows are passed over, as their position says nothing about what the player sees.
        if (row == firstRow || !HeadlessGame::IsVisible(*row)) continue;
        const auto distance = [finger](const Ref<Node>& cell) {
            return (cell->Find("btnVipBuy")->ScreenRect().Center() - finger).Length();
        };
        EXPECT_LT(distance(firstRow), distance(row)) << row->Find<Text>("txtName")->GetText();
    }

    // One unit short is the closest case in which the hire must still be refused, though its step
    // is already on the screen.
    GameDataUtils.m_CurrentMoney = price - 1;  // as if it had gone while the step was showing
    game.Tap(*hole);
    game.Wait(1);
    EXPECT_FALSE(isHired());
    EXPECT_EQ(Step(vip), 1) << "a tap that hires nobody does not go on";
    EXPECT_FALSE(Guides::IsShowing());

    GameDataUtils.m_CurrentMoney = price;
    // Closes the page that the refused hire left open. The second tap opens it afresh, now with
    // the full price in the purse, and the guide takes up its hire again.
    game.Tap("btnUpgrade");
    game.Wait(1);
    game.Tap("btnUpgrade");
    hole = Guides::AwaitStep(game);
    ASSERT_TRUE(hole);
    game.Tap(*hole);
    EXPECT_TRUE(isHired());
    // Only a hire that succeeded moves the guide from 1 to 2, in contrast to the refused one
    // above.
    EXPECT_EQ(Step(vip), 2);
    EXPECT_TRUE(Guides::AwaitStep(game));
    EXPECT_THAT(game.TextOf("PlayerGuideController/UIRoot/tipsBox_Tr"), testing::HasSubstr("Managers keep earning"));
}

// A tap on the hire went on whatever it bought, so a save can stand after the hire with nobody hired.
TEST(Tutorial, TheManagerGuideGoesBackToItsHireFromASavePastItWithNobodyHired) {
    GameSetup setup = Before(vip, 2);
    // The capture copies the old function before the assignment replaces it, so the new one
    // extends the usual preparation instead of calling itself.
    setup.prepare = [prepare = setup.prepare] {
        prepare();
        GameDataUtils.m_NewPlayerGuideData.UnlockVip = true;
    };
    HeadlessGame game(setup);
    GameController::ADDMoney(GameDataUtils.VipUpgradeDataInfoList.at(0).Price);
    game.Wait(1.1f);
    EXPECT_TRUE(game.Visible("btnUpgrade/light_Img"));
    game.Tap("btnUpgrade");
    const std::optional<Vec2> hole = Guides::AwaitStep(game);
    ASSERT_TRUE(hole);
    const auto tips = [&game] { return game.TextOf("PlayerGuideController/UIRoot/tipsBox_Tr"); };
    // The save said step 2, yet the words are those of the hire, which shows that the guide went
    // back.
    EXPECT_THAT(tips(), testing::HasSubstr("Hire this manager"));
    game.Tap(*hole);
    EXPECT_TRUE(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(0));
    EXPECT_TRUE(Guides::AwaitStep(game));
    EXPECT_THAT(tips(), testing::HasSubstr("Managers keep earning"));
}

TEST(Tutorial, AGiftIsGivenOnceWhenTheGameIsQuitDuringItsFlight) {
    struct Gift {
        GuideType guide;
        int step;
        const char* menuButton;
        const char* tab;
        // A pointer to a member lets one loop check diamonds for one gift and gold tickets for the
        // other.
        int GameState::*purse;
        int amount;
    };
    for (const Gift& gift : {Gift{booster, 0, "btnPropeller", "btnBooster", &GameState::m_CurrentDiamondNum, 100},
                             Gift{counselor, 3, "btnUpgrade", "btnCounselor", &GameState::m_CurrentGoldTicket, 50}}) {
        HeadlessGame game(Before(gift.guide, gift.step));
        const int before = GameDataUtils.*gift.purse;
        Try(game, {gift.menuButton, gift.tab});
        ASSERT_TRUE(Guides::TakeStep(game));
        // The step has been taken but the purse has not grown yet, so the restart below falls
        // between the two.
        ASSERT_EQ(GameDataUtils.*gift.purse, before);

        game.Restart();
        Try(game, {gift.menuButton, gift.tab});
        // One step is left for both: booster has taken 1 of 2, and counselor, started at 3, has
        // taken 4 of 5. A higher number would mean that the gift's step was shown again.
        EXPECT_EQ(Guides::Follow(game), 1);
        // Exact equality rules out both a gift lost by the restart and one given twice.
        EXPECT_EQ(GameDataUtils.*gift.purse, before + gift.amount);
    }
}

TEST(Tutorial, GuidesThatComeDueWaitForTheOneThatIsShowing) {
    HeadlessGame game(Before(booster));
    Try(game, {"btnPropeller"});
    const std::string tip = game.TextOf("tipsBox_Tr");
    // Four other guides become due at once while the booster's tip is on the screen; after three
    // seconds the tip must still be the same.
    Step(fame) = Step(UnlockMap2) = Step(Activity) = Step(turntable) = 0;
    game.Wait(3);
    EXPECT_EQ(game.TextOf("tipsBox_Tr"), tip);

    // Exactly the booster's own two steps are followed, so none of the waiting guides slipped in
    // before its end.
    EXPECT_EQ(Guides::Follow(game), 2);
    game.Tap("btnPropeller");
    // Back on the home screen, one of those that waited gets its turn. Which one comes first is
    // not tested.
    EXPECT_TRUE(game.WaitFor(Guides::IsShowing, 2));
}

TEST(Tutorial, AStepWithoutAFinishClipStillEnds) {
    HeadlessGame game(Before(exchangeGoldTickets));
    // The key joins the guide's name and its step. With the clip's name emptied, the step has no
    // closing animation whose end could finish it.
    GameDataUtils.NewPlayerGuideRoleInfoDic.at("exchangeGoldTickets_0").FinishAnimStr.clear();
    Try(game, {"GoldTicketsButton"});
    EXPECT_EQ(Guides::Follow(game), 1);
    EXPECT_FALSE(Game().IsGuideRunning());
}

TEST(Tutorial, TheChestGuidePassesOverTheCardWhenNothingWaitsToBeWorn) {
    HeadlessGame game(Before(chest, 2));
    GameDataUtils.PermanentPropsList.clear();
    Try(game, {"btnPropeller", "btnAsset"});
    ASSERT_TRUE(game.WaitFor(Guides::IsShowing, 2));
    // From step 2 the guide goes straight to 4 when the list is empty, and its spotlight is on the
    // treasure button instead of a card.
    EXPECT_EQ(Step(chest), 4);
    EXPECT_EQ(Game().playerGuideController->Spotlight()->targetRect(), Game().boosterPanel->BtnTreasureGuideRect);
    EXPECT_EQ(Guides::Follow(game), 1);
    EXPECT_EQ(Step(chest), 5);
}

TEST(Tutorial, TheMainWorldsGuidesDoNotRunUnderground) {
    HeadlessGame game(Before(booster));
    game.GoToWorld(1);
    Try(game, {"btnPropeller"});
    // The panel itself must open, or the untouched step below would prove nothing.
    EXPECT_EQ(game.Top(), "UI_BoosterPanel");
    EXPECT_EQ(Step(booster), 0);
}

TEST(Tutorial, TheMilestoneListOpensTheCardThatWasTapped) {
    HeadlessGame game;
    Step(milestone) = 2;
    game.Tap("btnInfo");
    ASSERT_TRUE(Guides::AwaitStep(game));
    // Taps the fifth card of the list while a guide's step is showing, and the text checked below
    // must be that card's.
    game.Tap(HeadlessEngine::PointOf(*game.Require("MilestoneViewLayOut")->Child(4)));
    game.Wait(1);
    EXPECT_NE(game.TextOf("UI_MilestoneViewPanel").find("Arcade"), std::string::npos);
    Game().CloseCurrentPanel();
    // Closing the card returns to the list below it, not to the home screen.
    EXPECT_EQ(game.Top(), "UI_MessagePanel");
}

TEST(Tutorial, EveryTipFitsItsCardInEveryLanguage) {
    HeadlessGame game(Before(booster));
    Try(game, {"btnPropeller"});
    const Ref<Node> root = Game().playerGuideController->Find("UIRoot");
    std::vector<std::string> keys{"Invitation_guide_1", "event_ratTips"};
    for (int tip = 1; tip <= 40; ++tip) {
        // The numbers 13 and 27 are left out of the run from 1 to 40. With the two keys above, 40
        // texts are checked in each language.
        if (tip != 13 && tip != 27) keys.push_back("GuideTips" + std::to_string(tip));
    }
    for (const char* language : {"EN", "ES", "IDN", "KO", "FR", "ZH-CN", "DE", "ZH-TC", "RU", "JA", "PT"}) {
        Game().SetLanguage(language);
        for (const std::string& key : keys) {
            const bool isPage = key == "GuideTips15" || key == "GuideTips16" || key == "GuideTips17";
            // Each text is put straight into the box of the one guide that is open, the larger
            // page box for three of them, so the other guides need not be played in eleven
            // languages.
            const Ref<Text> tip = root->Find(isPage ? "tipsBox2_Tr" : "tipsBox_Tr")->Find<Text>("txtGuideTips_Txt");
            tip->SetText(GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Guide));
            EXPECT_FALSE(tip->Overflows()) << language << ' ' << key;
        }
    }
}

TEST(Spotlight, PassesOnOnePressAfterItsCooldownAndIgnoresADialogAboveIt) {
    constexpr char kTarget[] = "TopPanel/SettingButton";
    HeadlessGame game;
    int presses = 0;
    Game().OpenGuidanceMask(game.Require(kTarget), Callback<>::Unowned([&] { ++presses; }));
    game.Wait(0.8f);
    // Falls within the cooldown, so the press does not get through and the mask stays on top.
    game.Tap(kTarget);
    EXPECT_EQ(game.Top(), "GuidanceMaskUI");

    Game().OpenExchangeGoldTicketPanel();
    game.Wait(1);
    // The cooldown is over by now, but a dialog lies above the mask, so a press at the target's
    // place must not count.
    game.Tap(kTarget);
    EXPECT_EQ(presses, 0);
    Game().CloseCurrentPanel();
    game.Wait(1);

    // With the dialog gone the press both opens the settings and runs the callback.
    game.Tap(kTarget);
    EXPECT_EQ(game.Top(), "UI_SettingPanel");
    Game().CloseCurrentPanel();
    game.Wait(2);
    // The one press has been used up. The mask still covers the target, and this tap neither opens
    // the settings again nor raises the count.
    game.Tap(kTarget);
    EXPECT_EQ(game.Top(), "GuidanceMaskUI");
    EXPECT_EQ(presses, 1);
}

}  // namespace
