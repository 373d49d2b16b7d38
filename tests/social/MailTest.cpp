/*
 * Tests the inbox on two levels. The MailModel tests hand JSON to the controller without running a
 * game, then look at its dictionary and at the saved list. The Mail tests tap through the panels
 * of a running game and check payments, restarts and opened links. Built-in mails with the ids 0,
 * 1 and 2 share the dictionary with server mails, so they count in its size and can be replaced by
 * id.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/controller/GameController.h"
#include "host/DesktopHost.h"
#include "social/mail/ServerMailController.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

ServerMailController& Inbox() { return ServerMailController::Instance(); }

// Follows the dictionary's own order, which the tests expect to be ascending by id.
std::vector<int> InboxIds() {
    std::vector<int> ids;
    for (const auto& [id, mail] : Inbox().mailDataDict) ids.push_back(id);
    return ids;
}

JsonObject Reward(const char* type, const char* context, int count) {
    return {{"rewardType", type}, {"rewardContext", context}, {"rewardNum", count}};
}

// The id travels as text but becomes a number as dictionary key. With the default status a mail
// arrives unread and with its reward uncollected; tests add further bits to it.
JsonObject ServerMail(int id, const JsonArray& rewards, int status = 16, const char* link = "") {
    return {{"mailId", std::to_string(id)}, {"title", "From afar"}, {"content", "Hello"},
            {"linkAddress", link},          {"mailStatus", status}, {"rewardArray", rewards}};
}

void Receive(const JsonArray& mails) { Inbox().AnalysisMailData(&mails); }

void OpenInbox(HeadlessGame& game) { Press(game, "btnEmail"); }

// `row` is the position in the list as shown, counted from 0, and not the mail's id. Deleting a
// mail or receiving one from the server shifts the rows.
void OpenMail(HeadlessGame& game, int row) {
    game.Tap(game.PointOf(*game.Require("UI_MailShowNewPanel/bg/ScrollViewController/Viewport/Content")->Child(row)));
    game.Wait(0.5f);
}

class MailModel : public testing::Test {
protected:
    MailModel() {
        DBManager::LoadLanguage();
        DBManager::StartLoading();
    }

    // Members are built before the constructor's body runs, so the services are in place when
    // loading starts.
    TestServices m_Services;
};

}  // namespace

TEST_F(MailModel, DropsBadRewardsAndKeepsTheRest) {
    // Only the last of the six rewards is kept. The others have a multiplier that is not accepted
    // (5), a multiplier that is no number, a negative count, an unknown prop and an unknown kind.
    Receive({ServerMail(7, {Reward("Multiple", "5", 1), Reward("Multiple", "many", 1), Reward("Diamond", "", -5),
                            Reward("prop", "Nonsense", 1), Reward("Cake", "", 1), Reward("Multiple", "12", 2)}),
             ServerMail(8, {Reward("Diamond", "", 5)}, 16, "https://example.org")});

    const MailSaveInfo& mail = Inbox().mailDataDict.at(7);
    ASSERT_EQ(mail.RewardArray.size(), 1u);
    EXPECT_EQ(mail.RewardArray[0].RewardContext, "12");
    EXPECT_FALSE(mail.IsAlreadyGetReward);
    const MailSaveInfo& link = Inbox().mailDataDict.at(8);
    // A mail with a link gives up its rewards and counts as collected, so it has nothing left to
    // pay.
    EXPECT_TRUE(link.IsLink && link.RewardArray.empty() && link.IsAlreadyGetReward);
}

TEST_F(MailModel, HoldsThirtyMails) {
    JsonArray flood;
    for (int id = 100; id < 140; ++id) flood.Add(ServerMail(id, {}));
    Receive(flood);
    EXPECT_EQ(InboxIds().size(), 30u);
    // The three built-in mails take three of the thirty places. That leaves 27 for the flood, ids
    // 100 to 126, and the later ones are turned away.
    EXPECT_EQ(InboxIds().back(), 126);
    EXPECT_EQ(GameDataUtils.MailDataInfosList.size(), 30u);
}

TEST_F(MailModel, TheDevicesFlagsWinOverTheServers) {
    const JsonArray gift{Reward("Diamond", "", 5)};
    Receive({ServerMail(7, gift), ServerMail(8, gift), ServerMail(9, gift, 16 + 8), ServerMail(1, gift)});
    // Mail 9 is missing because of the extra 8 in its status, and mail 1 took the place of the
    // built-in mail with that id.
    EXPECT_THAT(InboxIds(), ElementsAre(0, 1, 2, 7, 8));
    EXPECT_FALSE(GameDataUtils.MailDataInfosList[1].isLocalMail) << "a server mail replaces a built-in one";
    Inbox().Delete(8);

    // Both mails are already known here, so the server's word no longer counts: 7 keeps its unread
    // and uncollected state whatever its new status says, and 8 stays deleted.
    Receive({ServerMail(7, gift, 16 + 8 + 4 + 2), ServerMail(8, gift)});
    EXPECT_THAT(InboxIds(), ElementsAre(0, 1, 2, 7));
    EXPECT_FALSE(Inbox().mailDataDict.at(7).IsAlreadyRead || Inbox().mailDataDict.at(7).IsAlreadyGetReward);
}

TEST(Mail, IsReadCollectedAndDeletedForGood) {
    HeadlessGame game;
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    // From here on the saved list is a different copy from the inbox's.
    game.GoToWorld(1);
    OpenInbox(game);
    EXPECT_EQ(game.TextOf("contentTxt"), "3/30");

    OpenMail(game, 0);
    // A mail cannot be deleted while its reward is waiting.
    EXPECT_FALSE(game.Visible("btnDelete"));
    Press(game, "UI_MailNewsPanel/bg/btnOpen");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 15);
    // The first press paid 15 diamonds. The same button now only closes the mail.
    Press(game, "UI_MailNewsPanel/bg/btnOpen");
    EXPECT_EQ(game.Top(), "UI_MailShowNewPanel");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 15);

    OpenMail(game, 0);
    Press(game, "btnDelete");
    EXPECT_EQ(game.TextOf("contentTxt"), "2/30");
    // Mail 0 is gone and the rows have moved up, so row 1 is now the mail with id 2, which holds a
    // link.
    OpenMail(game, 1);
    EXPECT_FALSE(game.Visible("btnDelete"));
    Press(game, "UI_MailNewsPanel/bg/btnOpen");
    EXPECT_EQ(game.Host().LastOpenedUrl(), Settings::Current().storeUrl);

    game.Restart();
    // The deletion must outlast the restart even for a built-in mail, which could otherwise come
    // back with the game's own data.
    EXPECT_THAT(InboxIds(), ElementsAre(1, 2));
    EXPECT_TRUE(Inbox().mailDataDict.at(2).IsAlreadyRead);
    EXPECT_FALSE(Inbox().mailDataDict.at(1).IsAlreadyGetReward);
}

TEST(Mail, TakeAllPaysEveryKindOnceAndReadsNothing) {
    // A known start for the multiplier: two rewards of 3 must bring it from 1 to 6, not to the 9
    // that multiplying twice would give.
    HeadlessGame game({.prepare = [] { GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum = 1; }});
    Receive({ServerMail(7, {Reward("GoldTicket", "", 4), Reward("Multiple", "3", 2), Reward("prop", "Profit2_1", 2),
                            Reward("Asset", "Asset_1_1", 1), Reward("Diamond", "", 1)})});
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    const int tickets = GameDataUtils.m_CurrentGoldTicket;
    OpenInbox(game);
    OpenMail(game, 0);
    EXPECT_EQ(game.TextOf("txtMiddleTitle"), "From afar") << "server mails come first";
    Press(game, "UI_MailNewsPanel/bg/btnClosePanel");

    Press(game, "btnDiamand");
    Press(game, "btnDiamand");
    // One diamond comes from the server mail and 15 from a built-in one. The second press of the
    // button adds nothing.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 16);
    EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets + 4);
    EXPECT_EQ(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum, 6);
    // The server mail holds no such jump, so this one comes from a mail that was already in the
    // inbox.
    EXPECT_EQ(PropsOwned("TJ-1d"), 1);
    EXPECT_EQ(PropsOwned("Profit2_1"), 2);
    EXPECT_THAT(GameDataUtils.PermanentPropsList,
                testing::Contains(testing::Field(&PermanentProps::StrId, "Asset_1_1")));
    EXPECT_FALSE(game.Require("btnDiamand")->Get<Button>()->IsInteractable());
    // Taking everything collects the rewards but leaves the mails marked as unread.
    EXPECT_FALSE(Inbox().mailDataDict.at(0).IsAlreadyRead);
    EXPECT_TRUE(Inbox().HasUnfinishedMail()) << "the link is still unread";
}

TEST(Mail, DamagedSavedMailsShowAndPayNothing) {
    HeadlessGame game;
    // Written straight into the saved list, past the checks made on arriving mails, so the game
    // must cope with these entries when it loads them. The restart comes before the counts are
    // taken for comparison.
    GameDataUtils.MailDataInfosList = {
        {.Id = 4,
         .Title = "NoSuchKey",
         .RewardArray = {{"prop", "NoSuchProp", 1}, {"Multiple", "-7", 1}, {"Cake", "", 1}, {"Diamond", "", -9}},
         .isLocalMail = true},
        {.Id = 5, .IsLink = true, .LinkAddress = "file:///etc/passwd", .isLocalMail = true}};
    game.Restart();
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    const int multiplier = GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum;
    OpenInbox(game);
    OpenMail(game, 0);
    // A title key without a translation is shown as it stands.
    EXPECT_THAT(game.TextOf("UI_MailNewsPanel"), HasSubstr("NoSuchKey"));
    Press(game, "UI_MailNewsPanel/bg/btnOpen");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);
    EXPECT_EQ(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum, multiplier);
    EXPECT_EQ(PropsOwned("NoSuchProp"), 0);
    Press(game, "UI_MailNewsPanel/bg/btnClosePanel");

    OpenMail(game, 1);
    Press(game, "UI_MailNewsPanel/bg/btnOpen");
    // The link is no web address, so it must not reach the host.
    EXPECT_EQ(game.Host().LastOpenedUrl(), "");
}

TEST(Mail, TheMailThatAsksForARatingDoesWhatTheRatingDialogsButtonDoes) {
    HeadlessGame game;
    OpenInbox(game);
    OpenMail(game, 2);
    Press(game, "UI_MailNewsPanel/bg/btnOpen");
    EXPECT_EQ(game.Host().LastOpenedUrl(), Settings::Current().storeUrl);
    EXPECT_EQ(GameDataUtils.AlreadyScore, 1) << "the flying bonus asks no more";
    EXPECT_EQ(TimesReported("mail_like_jump_click"), 1);

    const Ref<Node> note = game.Require("HostToast(Clone)/Card");
    EXPECT_THAT(game.TextOf("HostToast(Clone)"), HasSubstr("no store page"));
    // What is last in the draw order is painted on top, so the last item has to belong to the
    // note's card.
    EXPECT_TRUE(DrawOrder().Items().back().graphic->GetNode()->IsUnder(*note)) << "the host's note is over the mail";
    // The note is drawn above the mail but does not become the top panel.
    EXPECT_EQ(game.Top(), "UI_MailNewsPanel");
}
