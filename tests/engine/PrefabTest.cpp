#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/HeadlessEngine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Prefab, ExtendsOverridesRepeatsAndPassesParameters) {
    HeadlessEngine engine;
    const Ref<Node> deck = engine.Show("Prefabs/Engine/Deck");
    engine.RunFrames(1);

    EXPECT_EQ(deck->Name(), "Deck(Clone)");
    EXPECT_EQ(engine.TextOf("Deck"), "deck | 11 | 21 | 31");
    EXPECT_FALSE(deck->TryFind("Badge"));
    EXPECT_EQ(deck->Find<Text>("Caption")->FontSize(), 50);
    EXPECT_EQ(deck->Find("Caption")->Size(), (Vec2{380, 280}));
    EXPECT_EQ(deck->Find("Row")->Size().x, 640);
    EXPECT_EQ(deck->Find("Row/Card3")->LocalPosition(), (Vec2{220, 0}));

    // A copy of a card that is already in the tree keeps the parameter that card was given.
    const Ref<Node> copy = Prefab::Of(deck->Find("Row/Card2")).Instantiate(deck);
    EXPECT_EQ(copy->Find<Text>("Caption")->GetText(), "21");
}

TEST(Prefab, MistakesAreReportedWithTheirFileAndLine) {
    HeadlessEngine engine;
    // A file that is absent or unclosed gives no node at all, while one with mistyped values still
    // gives a tree that can be searched.
    EXPECT_FALSE(engine.Show("Prefabs/Engine/Absent"));
    EXPECT_FALSE(engine.Show("Prefabs/Engine/Unclosed"));
    EXPECT_FALSE(engine.Show("Prefabs/Engine/Mistyped")->Find("A/Child"));
    // The faults are matched in the order in which they were logged, so the calls above have to
    // keep their order.
    EXPECT_THAT(Log::TakeFaults(),
                ElementsAre(HasSubstr("Absent.xml"), HasSubstr("Unclosed.xml:3"), HasSubstr("Mistyped.xml:2: size"),
                            HasSubstr("Mistyped.xml:3"), HasSubstr("Mistyped.xml:1) has no node \"A/Child\"")));
}

TEST(Text, WrapsThenShrinksThenReportsOverflow) {
    HeadlessEngine engine;
    const Ref<Text> text = engine.Show("Prefabs/Engine/Card")->Find<Text>("Caption");  // 180 x 80, size 36
    // Leaves the words in place, so checks that follow a call, such as the one on Overflows, are
    // about that text.
    const auto heightOf = [&](std::string_view words) {
        text->SetText(words);
        return text->PreferredSize().y;
    };

    // The tags take no room, and 36 is one line at full size.
    EXPECT_EQ(heightOf("<color=#FF0000>Bakery</color>"), 36);
    // Two lines at full size come to about 72, so more than 70 means that nothing was shrunk.
    EXPECT_GT(heightOf("Flower Shop"), 70) << "two lines";
    EXPECT_GT(heightOf("花屋のお店です"), 70) << "two lines, with no space to break at";
    EXPECT_LT(heightOf("Observatorium"), 36) << "one word is shrunk, not split";
    EXPECT_FALSE(text->Overflows());
    EXPECT_LT(heightOf("ボーナスタイム"), 36) << "and so is a loanword";
    heightOf("a a a a a a a a");
    EXPECT_LT(text->PreferredSize().x, 130) << "four words to a line, rather than a full line and a stump";
    // One word of 200 letters is too wide even at the smallest size.
    text->SetText(std::string(200, 'W'));
    EXPECT_TRUE(text->Overflows());

    text->SetText("Åß Пекарня 面包店 麵包 パン 빵집");
    EXPECT_FALSE(text->HasMissingGlyph());
    // A code point from a private use plane, which the fonts do not cover.
    text->SetText("\U000F0000");
    EXPECT_TRUE(text->HasMissingGlyph());
}

TEST(Text, BalancesEachParagraphOnItsOwn) {
    HeadlessEngine engine;
    // The second paragraph is one word wider than five of the first's, and cannot be narrowed with it.
    const TextLayout layout("a a a a a a a a\nBäckerei", {.fontSize = 36, .minSize = 36}, {180, 0});
    ASSERT_EQ(layout.lines.size(), 3);
    // Counts the letters a in a line, whose begin and end are indexes into the characters of the
    // whole layout.
    const auto words = [&layout](const TextLayout::Line& line) {
        return std::ranges::count_if(
            layout.characters.begin() + line.begin, layout.characters.begin() + line.end,
            [](const TextLayout::Character& character) { return character.glyph->code == U'a'; });
    };
    EXPECT_EQ(words(layout.lines[0]), 4) << "four and four, rather than five and three";
    EXPECT_EQ(words(layout.lines[1]), 4);
}

}  // namespace
