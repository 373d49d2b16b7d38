/*
 * Starts a headless game with a save folder that is damaged or cannot be written, and checks when
 * the data notice opens, what it says and what follows it. Both game tests tap through the real
 * panels and read the topmost panel after a wait, so the order of waits and taps is part of each
 * check. The last test calls the path shortening directly and needs no game.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIDataNoticePanel.h"
#include "support/FullDisk.h"
#include "support/HeadlessGame.h"

namespace {

constexpr char kNotice[] = "UI_DataNoticePanel";

TEST(DataNotice, ADamagedSaveIsExplainedInThePlayersLanguageBeforeTheIntro) {
    const TempFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game is built.
    std::ofstream(folder.Path() / "preferences.db") << "not a database";
    GameSetup setup{.save = ""};
    setup.options.dataFolder = folder.Path();
    setup.options.systemLanguage = "de";
    HeadlessGame game(setup);

    ASSERT_EQ(game.Top(), kNotice);
    EXPECT_EQ(game.TextOf("UI_DataNoticePanel/BackGroup/TitleText"), "Spielstand beschädigt");
    EXPECT_EQ(game.TextOf("PathText"), (folder.Path() / "preferences.db.damaged").string());
    game.Wait(2);
    EXPECT_EQ(game.Top(), kNotice) << "it waits for the player";
    game.Tap("OKButton");
    game.Wait(1);
    EXPECT_EQ(game.Top(), "UI_BeginPanel");
    EXPECT_TRUE(game.Visible("Mov_1"));
}

TEST(DataNotice, ASaveThatFailsIsToldOfOnceOnTheHomeScreen) {
    HeadlessGame game;
    Game().OpenSettingPanel();
    {
        // Both absences fall within the lifetime of this object, which ends before the final
        // check.
        const FullDisk full;
        game.Away(60);
        game.Wait(3);
        EXPECT_EQ(game.Top(), "UI_SettingPanel") << "what the player is looking at is not covered";
        Game().CloseCurrentPanelNotAnim();
        game.Wait(0.5f);
        ASSERT_EQ(game.Top(), "UI_OfflinePanel") << "the welcome-back money, which waited for the home screen, first";
        game.Wait(2);
        game.Tap("BG_offline/Close");
        game.Wait(1.5f);
        ASSERT_EQ(game.Top(), kNotice);
        EXPECT_EQ(game.TextOf("UI_DataNoticePanel/BackGroup/TitleText"), "Cannot save");
        EXPECT_EQ(game.TextOf("PathText"), UIDataNoticePanel::ShortPath(game.DataFolder()));
        game.Tap("OKButton");
        game.Away(60);
        game.Wait(3);
    }
    EXPECT_NE(game.Top(), kNotice) << "a save that goes on failing is told of once";
}

TEST(DataNotice, APathIsShortenedToWholeNamesThatFitOneLine) {
    // getenv returns null when the variable is unset, and a std::string must not be built from
    // null.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // With the file name added this path has 91 characters. Whole names are dropped from its
    // middle, leaving 38, while the 65-character path in the last case stays as it is because it
    // has no middle name to drop.
    const std::string deep = "/srv/games/players/" + std::string(40, 'a') + "/tillhold";
    const struct {
        std::filesystem::path path;
        std::string shown;
    } cases[] = {
        {"/tmp/tillhold/preferences.db.damaged", "/tmp/tillhold/preferences.db.damaged"},
        {home + "/.local/share/tillhold/preferences.db.damaged", "~/.local/share/tillhold/preferences.db.damaged"},
        {home + "/.local/share/tillhold", "~/.local/share/tillhold"},
        {deep + "/preferences.db.damaged", "/srv/…/tillhold/preferences.db.damaged"},
        {"/srv/" + std::string(60, 'b'), "/srv/" + std::string(60, 'b')},
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(UIDataNoticePanel::ShortPath(path), shown) << path;
}

}  // namespace
