/*
 * Checks the gallery of panels in two ways. One test walks the prefab folder and fails for a panel
 * that no exhibit shows. The other walks the gallery once for each pair of world and language from
 * Tours, and reports each flaw that it finds.
 */
#include "support/Gallery.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Strings.h"

namespace {

/// A prefab's file is named after its panel, give or take these.
std::string Stem(std::string name) {
    // The order matters: taking out "_" first would leave "Mono" behind. "UI_ShopPanel_Mono"
    // becomes "UI_ShopPanel", "UI_Shop", "UIShop" and at last "uishop".
    for (const char* part : {"_Mono", "Panel", "_"}) name = Strings::Replace(name, part, "");
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

TEST(Gallery, ShowsEveryPanelPrefab) {
    std::set<std::string> shown;
    for (const Gallery::Exhibit& exhibit : Gallery::Exhibits()) shown.insert(Stem(exhibit.panel));
    const std::filesystem::path panels = TILLHOLD_TESTS_FOLDER "/../resources/Prefabs/UI/Panel";
    for (const auto& file : std::filesystem::recursive_directory_iterator(panels)) {
        if (file.is_directory()) continue;
        EXPECT_TRUE(shown.contains(Stem(file.path().stem()))) << file << " needs a line in GalleryExhibits.cpp";
    }
}

using WorldAndLanguage = std::pair<int, std::string>;

/// Every language in the main world; elsewhere a long-winded one, and one more in turn.
std::vector<WorldAndLanguage> Tours() {
    // Eight pairs for worlds 1 to 4, two each, and eleven more for world 0 below.
    std::vector<WorldAndLanguage> tours{{1, "DE"}, {1, "JA"}, {2, "DE"}, {2, "EN"},
                                        {3, "RU"}, {3, "KO"}, {4, "FR"}, {4, "ZH-CN"}};
    for (const char* language : {"EN", "ES", "IDN", "KO", "FR", "ZH-CN", "DE", "ZH-TC", "RU", "JA", "PT"}) {
        tours.emplace_back(0, language);
    }
    return tours;
}

// GoogleTest allows only letters, digits and underscores in these names, so {4, "ZH-CN"} becomes
// "World4_ZH_CN".
std::string TourName(const testing::TestParamInfo<WorldAndLanguage>& tour) {
    return Strings::Format("World{0}_{1}", tour.param.first, Strings::Replace(tour.param.second, "-", "_"));
}

class EveryPanel : public testing::TestWithParam<WorldAndLanguage> {};

TEST_P(EveryPanel, ReadsWell) {
    for (const std::string& flaw : Gallery::Walk({.language = GetParam().second, .world = GetParam().first})) {
        // Does not stop the test, so one run lists all the flaws of a tour.
        ADD_FAILURE() << flaw;
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, EveryPanel, testing::ValuesIn(Tours()), TourName);

}  // namespace
