/*
 * Opens the settings screen in a headless game and checks that each choice takes effect at once,
 * is kept across a restart and pays or is remembered only when it should be. The fixture taps the
 * settings button before each test, so the tests begin with the panel open. Results are read from
 * the labels and also from the audio, the shared game state and the host, which shows that a
 * switch does more than change its own text.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "host/DesktopHost.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"

namespace {

class SettingsScreenTest : public testing::Test {
protected:
    // The member game is built before this body runs, although it is declared further down, so
    // tapping here is allowed.
    SettingsScreenTest() { TapAndWait("SettingButton"); }
    void TapAndWait(std::string_view path, float seconds = 0.6f) {
        game.Tap(path);
        game.Wait(seconds);
    }

    HeadlessGame game;
};

TEST_F(SettingsScreenTest, ChoicesApplyAtOnceAndSurviveARestart) {
    EXPECT_EQ(game.TextOf("SettingItem (0)"), "Music | On");
    game.Tap("SettingItem (0)");
    TapAndWait("SettingItem (0)");  // ignored: the knob is still sliding
    // Had the second tap counted, the music would be back on and the volume above 0.
    EXPECT_EQ(Audio::Volume(Audio::Channel::Music), 0);
    TapAndWait("SettingItem (2)");
    TapAndWait("Toggle_1");

    game.Restart();
    // The panel does not come back with the restart, so it has to be opened again before its
    // labels are read.
    TapAndWait("SettingButton");
    EXPECT_EQ(game.TextOf("SettingItem (0)"), "Music | Off");
    EXPECT_EQ(game.TextOf("SettingItem (2)"), "Battery saver | On");
    EXPECT_EQ(Audio::Volume(Audio::Channel::Music), 0);
    EXPECT_EQ(GameDataUtils.m_IsScientificNotation, 1);
    TapAndWait("SettingItem (0)");
    EXPECT_EQ(Audio::Volume(Audio::Channel::Music), 0.5f);
}

TEST_F(SettingsScreenTest, EveryLanguageRelabelsTheOpenScreensAtOnceAndFits) {
    TapAndWait("LanguageButton");
    for (const Ref<Node>& entry : game.Require("TypeRoot")->Children()) {
        game.Tap(HeadlessGame::PointOf(*entry));
        // The place of an entry in the list is its index into the language codes, so both must
        // keep the same order. An entry without a code makes at() throw.
        const std::string code = GameState::LanguageType.at(entry->SiblingIndex());
        SCOPED_TRACE(code);
        EXPECT_EQ(game.TextOf("LanguageButton/LanguageText"), code);
        for (const auto& [path, key] : {std::pair{"BG/TitleText", "CHANGE LANGUAGE"},
                                        {"BannerText", "Setting"},
                                        {"connectText", "FBConnect"},
                                        {"btnPropeller", "Propeller"},
                                        {"ExpandText2", "Buy"}}) {
            EXPECT_EQ(game.TextOf(path), GameDataUtils.GetUnitLanguageStr(key));
        }
        // This goes over the texts of the whole canvas, as a longer translation can overflow far
        // from the labels compared above.
        for (const Ref<Text>& text : game.Require("UI_Canvas")->GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->GetNode()->Path();
        }
    }
}

TEST_F(SettingsScreenTest, SigningInAndFollowingEachPayOnce) {
    GameDataUtils.isFirstReachDict["fbTipShow"] = 1;
    const int before = GameDataUtils.m_CurrentDiamondNum;
    const Ref<Button> login = game.Require("FaceBookBtn")->Get<Button>();
    login->Click();
    // The second click follows without a wait, while the sign-in is still under way.
    login->Click();
    game.Wait(3);
    EXPECT_EQ(game.TextOf("FaceBookBtn"), "Sign out");
    TapAndWait("FaceBookBtn");
    EXPECT_EQ(GameDataUtils.FbUserNameStr, "");
    TapAndWait("FaceBookBtn");
    TapAndWait("btn_Fb");
    TapAndWait("btn_Fb", 3);
    // Signing in again and following again add nothing, so the total gain stays at 110.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, before + 100 + 10);
}

TEST_F(SettingsScreenTest, OnlyGoingToRateIsRemembered) {
    Settings::Current().storeUrl = "https://store.invalid/tillhold";
    for (const char* button : {"UI_ScorePanel/BackGroup/CloseButton", "ScoreButton"}) {
        // The check stands before each tap, so the second round proves that closing the panel in
        // the first left the value at 0.
        EXPECT_EQ(GameDataUtils.AlreadyScore, 0);
        Game().OpenScorePanel();
        game.Wait(0.5f);
        TapAndWait(button);
    }
    EXPECT_EQ(GameDataUtils.AlreadyScore, 1);
    EXPECT_EQ(game.Host().LastOpenedUrl(), "https://store.invalid/tillhold");
}

}  // namespace
