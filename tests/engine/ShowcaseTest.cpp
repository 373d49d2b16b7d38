/*
 * Loads the shipped kit prefabs and the showcase scene in a headless engine and checks that they
 * start, that their texts fit, and that their widgets respond to taps and drags.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/HeadlessEngine.h"

namespace {

TEST(Showcase, EveryKitPrefabLoadsWithItsDefaults) {
    HeadlessEngine engine;
    const auto names = Resources::List("Prefabs/Kit", ".xml");
    // An empty listing would let the loop below pass without testing anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(engine.Show("Prefabs/Kit/" + name)) << name;
    engine.RunFrames(2);
}

TEST(Showcase, EveryScriptHasItsGlyphsAndFits) {
    HeadlessEngine engine;
    engine.LoadScene("Showcase");
    for (const char* path :
         {"Café crème/Name", "Кофейня/Name", "咖啡吧/Name", "コーヒーバー/Name", "커피 바/Name", "Amount"}) {
        const Ref<Text> text = engine.Require(path)->Find<Text>("");
        EXPECT_FALSE(text->HasMissingGlyph() || text->Overflows()) << path;
    }
}

TEST(Showcase, WidgetsAnswerThePointer) {
    HeadlessEngine engine;
    engine.LoadScene("Showcase");

    ASSERT_TRUE(engine.Visible("Toggle/On"));
    engine.Tap("Toggle");
    EXPECT_FALSE(engine.Visible("Toggle/On"));

    // A tap aims at the slider's middle, which should set it to about half.
    engine.Tap("Slider");
    EXPECT_NEAR(engine.Require("Slider")->Find<Slider>("")->Value(), 0.5f, 0.01f);

    EXPECT_FALSE(engine.CanTap("Bäckerei/Buy"));
    const Vec2 middle = HeadlessEngine::PointOf(*engine.Require("List"));
    engine.Drag(middle, middle - Vec2{0, 300}, 0.3f);
    // The list may still be coasting after the drag, so it gets a second to settle before the
    // button is tried.
    engine.Wait(1);
    EXPECT_TRUE(engine.CanTap("Bäckerei/Buy"));
}

}  // namespace
