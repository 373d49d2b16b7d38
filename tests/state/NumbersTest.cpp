/*
 * Checks the arithmetic behind the game's amounts: level costs, bulk sums, square roots,
 * compression, fame and the leaderboard score. Where it can, a test rebuilds the expected value by
 * another route, such as multiplying table factors or dividing step by step. The results are whole
 * numbers, so each division drops its remainder, and the order of multiplying and dividing is part
 * of what is checked.
 */
#include "engine/storage/DataFolder.h"
#include "state/StateFixture.h"

using Numbers = StateFixture;

TEST_F(Numbers, LevelCostCombinesOneFactorForEachDigit) {
    const auto& m = GameDataUtils.m_ProductionMathfNew[3].MathfNub;
    // Factors are held in millionths, so each product is divided by 10^6 once for every extra
    // factor. This one divides before multiplying, which cuts more digits than the other order
    // would, and the expected value has to do the same. One thousand here and ten in the loop make
    // 10000 + 11 x 1000 = 21000.
    BigInteger thousands21 = m.at(10000) / Ten(6) * m.at(1000);
    for (int i = 0; i < 10; ++i) thousands21 = thousands21 * m.at(1000) / Ten(6);
    const BigInteger thousands12 = m.at(10000) / Ten(6) * m.at(1000) * m.at(1000) / Ten(6);
    // Level 1250 splits into 1000, 200 and 50: three factors, hence two divisions, 10^12. A level
    // below zero costs a factor of 1, and 60000 gives the same as 49999, the highest level that
    // counts.
    const std::pair<int, BigInteger> cases[] = {
        {-1, 1},
        {0, m.at(1)},
        {7, m.at(7)},
        {1000, m.at(1000)},
        {1250, m.at(1000) * m.at(200) * m.at(50) / Ten(12)},
        {10500, m.at(10000) * m.at(500) / Ten(6)},
        {11000, m.at(10000) / Ten(6) * m.at(1000)},
        {12345, thousands12 * m.at(300) * m.at(40) * m.at(5) / Ten(18)},
        {20999, m.at(20000) * m.at(900) * m.at(90) * m.at(9) / Ten(18)},
        {21000, thousands21},
        {60000, GameDataUtils.SplitLevelGetCost(49999, 3)},
    };
    for (const auto& [level, factor] : cases) EXPECT_TRUE(GameDataUtils.SplitLevelGetCost(level, 3) == factor) << level;
}

TEST_F(Numbers, BulkPurchaseTableIsTheSumOfTheLevelCosts) {
    // Read before the other world's tables are loaded, to prove that the load really replaced
    // them.
    const BigInteger mainWorldCost = GameDataUtils.SplitLevelGetCost(100, 0);
    DBManager::LoadProductionEquation(1);
    EXPECT_NE(GameDataUtils.SplitLevelGetCost(100, 0), mainWorldCost);
    ASSERT_TRUE(DBManager::ADDtionJson(m_Services.Folder()));
    const JsonArray summed = JsonArray::Parse(DataFolder::Read("temptestAddtion.json").value()).value();
    for (int line = 0; line < kLineCount; ++line) {
        for (int block = 0; block < 5; ++block) {
            // The shipped sums are exact, whereas each level's factor is cut to millionths.
            const BigInteger& shipped = GameDataUtils.m_EquationList[line].Equation[block];
            const auto sum =
                GameState::GetBigIntegerInString(summed[line]["Addtion_" + std::to_string(block)].AsString());
            // Allows a difference of one part in 100,000, which covers the digits lost by cutting
            // each level's factor.
            EXPECT_TRUE(BigInteger::Abs(sum - shipped) < shipped / 100'000) << line << " " << block;
        }
    }
    EXPECT_FALSE(DBManager::SaveLevelUsingPath(m_Services.Folder() / "no/such/folder.json", "[]"));
}

TEST_F(Numbers, SquareRootRoundsDown) {
    for (int n = 0; n <= 1100; ++n) EXPECT_EQ(GameState::Sqrt(n), static_cast<int>(std::sqrt(n)));
    // Far beyond the range of a double, so the root has to be found with whole numbers alone. One
    // less than the square must give one less in the root.
    EXPECT_EQ(GameState::Sqrt(Ten(400)), Ten(200));
    EXPECT_EQ(GameState::Sqrt(Ten(400) - 1), Ten(200) - 1);
    EXPECT_THROW(GameState::Sqrt(-1), std::domain_error);
}

TEST_F(Numbers, CompressionStopsAtTheFirstValueWithinTheLimit) {
    for (int exponent = 0; exponent < 90; ++exponent) {
        for (const BigInteger& value : {Ten(exponent) - 1, Ten(exponent), Ten(exponent) + 1}) {
            BigInteger expected = value;
            int expectedUnit = 0;
            // Each step divides by 10^12 and moves the unit on by four thousands. The limit itself
            // is let through: 10^21 stays whole with unit 0, while 10^21 + 1 becomes 10^9 with
            // unit 4.
            for (; expected > Ten(21); expectedUnit += 4) expected /= Ten(12);
            int unit = -1;
            EXPECT_EQ(GameState::CompressBigInterger(value, unit), expected);
            EXPECT_EQ(unit, expectedUnit);
        }
    }
}

TEST_F(Numbers, FloatsShowAtMostTwoDecimals) {
    // As a float, 1.005 is slightly below its written value, yet 1.01 is expected, so rounding the
    // exact binary value would fail here.
    const std::pair<float, const char*> cases[] = {{0, "0"},        {1.5f, "1.5"},      {100, "100"},
                                                   {0.25f, "0.25"}, {3.14159f, "3.14"}, {1.005f, "1.01"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GameState::FormatFloat(number), text);
}

TEST_F(Numbers, FameFollowsTheRootOfTheEarningsAndDipsAtTheThreshold) {
    // Up to the threshold, fame is 150 times the root of the earnings over 10^12. From 10^15 on,
    // only whole multiples of 10^15 count and the root is cut: the root of 1000 becomes 31, and 31
    // x 150 = 4650 is less than the 4743 just before.
    const std::pair<BigInteger, int> cases[] = {{0, 0},
                                                {Ten(13), 474},
                                                {Ten(15) - 1, 4743},
                                                {Ten(15), 4650},
                                                {2 * Ten(15) - 1, 4650},
                                                {2 * Ten(15), 6600},
                                                {Ten(18), 150'000}};
    GameDataUtils.m_UseEndPrestige = 100;
    GameDataUtils.m_CurrentPrestige = 20;
    GameDataUtils.m_ExtraPrestige = 100'000;
    for (const auto& [earnings, fame] : cases) {
        GameDataUtils.m_LifetimeEarnings = earnings;
        // Fame already used and fame now held, 100 + 20, are taken off, but the extra 100'000 is
        // not. With no earnings the result is therefore -120.
        EXPECT_EQ(GameDataUtils.GetNextPrestige(), fame - 120);
    }
}

TEST_F(Numbers, LeaderboardScoreHoldsExponentAndMantissa) {
    // From 10^12 on, the score is the exponent times a million plus the mantissa in thousandths:
    // 1.235 x 10^9 gives 9'001'235. Smaller amounts give the shown number times a thousand, so
    // 1234, shown as 1.23, scores 1230.
    const std::pair<BigInteger, int64_t> cases[] = {
        {Ten(12), 9'001'000}, {1'234'567'890'123, 9'001'235}, {1234, 1230}, {1'000'000, 1'000'000}};
    for (const auto& [amount, score] : cases) EXPECT_EQ(GameDataUtils.GetRichFraction(amount), score);
}
