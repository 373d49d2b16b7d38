/*
 * Checks how the language is chosen at the start, how a text is looked up, and that the tables of
 * all languages agree with each other. LoadLanguage settles the choice and fills the tables. To
 * switch later, a test sets CurrentLanguage first and then calls LoadlanguageInfor, which reads
 * the tables for that language. The last two tests look at texts on a shown prefab, using a
 * headless engine.
 */
#include <set>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "state/SplitBigIntegerText.h"
#include "state/StateFixture.h"
#include "support/HeadlessEngine.h"

namespace {

// Takes three characters from each opening brace, enough for one digit, as in {0}. Being a set, it
// ignores order and repetition, so a translation may put {1} before {0} or use one twice.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    return found;
}

}  // namespace

using Language = StateFixture;

TEST_F(Language, TheStoredChoiceComesBeforeTheDevice) {
    // Stored choice, device locale and expected language. A stored DE wins over a Spanish device,
    // the unknown XX gives way to it, and a locale without a translation, it_IT, ends in EN.
    const std::array<const char*, 3> cases[] = {
        {"", "fr_FR", "FR"}, {"", "ja_JP", "JA"}, {"", "ko_KR", "KO"}, {"", "zh_TW", "ZH-TC"},
        {"", "it_IT", "EN"}, {"DE", "es", "DE"},  {"XX", "es", "ES"},
    };
    for (const auto& [stored, locale, expected] : cases) {
        Preferences::SetString("mLanguage", stored);
        Device::SetLocale(locale);
        DBManager::LoadLanguage();
        EXPECT_EQ(GameDataUtils.CurrentLanguage, expected);
        // The result is written back, even when it is the fallback. Each round therefore stores
        // its own value first.
        EXPECT_EQ(Preferences::GetString("mLanguage"), expected);
    }
}

TEST_F(Language, AMissingKeyIsAFaultAndShowsItself) {
    DBManager::LoadLanguage();
    // The same key exists among the shop names, but a lookup stays within the chunk it is given.
    // Both misses return the key itself and log one fault each.
    EXPECT_EQ(GameDataUtils.GetUnitLanguageStr("props_0_2", LanugageChunk::Mail), "props_0_2");
    EXPECT_EQ(GameDataUtils.GetUnitLanguageStr("props_0_2", static_cast<LanugageChunk>(13)), "props_0_2");
    EXPECT_EQ(Log::TakeFaults().size(), 2u);
}

TEST_F(Language, EveryTextIsThereInEveryLanguageWithTheSamePlaceholders) {
    // Set up before the first load, so that messages from that load are caught as well.
    const Log::Capture log;
    DBManager::LoadLanguage();
    // A copy, not a reference: the loads below refill the same table with other languages.
    const auto english = GameDataUtils._languageInfor;
    for (const std::string& code : GameState::LanguageType) {
        GameDataUtils.CurrentLanguage = code;
        DBManager::LoadlanguageInfor();
        for (int chunk = 0; chunk < kLanguageChunkCount; ++chunk) {
            for (const auto& [key, text] : GameDataUtils._languageInfor[chunk]) {
                // at throws for a key that the first loaded table lacks, so a translation can't
                // bring keys of its own.
                const std::string& original = english[chunk].at(key);
                EXPECT_TRUE(!text.empty() || original.empty()) << code << " " << key;
                EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(original)) << code << " " << key;
            }
        }
    }
    // The text searched for is the log's message about a duplicate ID in a table.
    EXPECT_FALSE(log.Contains("数据表存在相同ID"));
}

TEST(StateTexts, KeyedTextsFollowTheLanguage) {
    HeadlessEngine engine;
    DBManager::LoadLanguage();
    engine.Show("Prefabs/StateTexts");
    EXPECT_EQ(engine.TextOf("Keyed"), "Festival Pack | Bakery");
    GameDataUtils.CurrentLanguage = "DE";
    // The prefab is not shown again, so a text already on screen has to pick up the new language
    // by itself.
    DBManager::LoadlanguageInfor();
    EXPECT_EQ(engine.TextOf("Keyed"), "Festpaket | Bäckerei");
}

TEST(StateTexts, ASplitAmountChangesItsSizeAndPlaceWithItsUnit) {
    HeadlessEngine engine;
    DBManager::LoadLanguage();
    GameDataUtils.companyUnitLst = {" ", "K", "M", "B"};
    const auto amount = engine.Show("Prefabs/StateTexts")->Find<SplitBigIntegerText>("Amount");
    const auto look = [&] {
        const Ref<Text> number = amount->Text_0();
        return Strings::Format("{0}|{1}|{2}|{3}", number->GetText(), amount->Text_1()->GetText(), number->FontSize(),
                               number->GetNode()->AnchoredPosition().y);
    };
    amount->SetText(BigInteger(1'234'000), true, false, true);
    EXPECT_EQ(look(), "+$1,234||50|5");
    amount->SetText(BigInteger(2'500'000'000'000), false, true, true);
    EXPECT_EQ(look(), "2.5%|B|40|20");
    // A plain text has no unit, so the size and height must go back from 40 and 20 to the 50 and 5
    // of an amount without one.
    amount->SetText("Free");
    EXPECT_EQ(look(), "Free||50|5");
}
