#include <gmock/gmock.h>

#include "support/DamagedSaves.h"

namespace {

constexpr int kTapsInEachWorld = 10;

class DamagedSave : public testing::TestWithParam<size_t> {};

// `stress keys` takes the keys one at a time. Here they are spoilt together, all but those that bring a player past the
// tutorial and into the other worlds, and those that show that the rest is kept.
TEST_P(DamagedSave, StartsAndPlays) {
    const DamagedSaves saves(kTapsInEachWorld);
    std::vector<std::string> keys = saves.Keys();
    for (const char* whole : {"SavePlayerGuideDicData", "SaveNewPlayerGuideData", "UserData0", "m_CurrentDiamondNum"}) {
        ASSERT_EQ(std::erase(keys, whole), 1u) << whole;
    }
    saves.Try(keys, static_cast<DamagedSaves::Damage>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedSave, testing::Range<size_t>(0, DamagedSaves::kDamageNames.size()),
                         [](const auto& test) { return std::string(DamagedSaves::kDamageNames[test.param]); });

}  // namespace
