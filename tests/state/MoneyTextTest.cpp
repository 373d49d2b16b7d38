/*
 * Pins down how amounts of money are written. Amounts are held in thousandths, so 1'000'000 is
 * shown as 1,000. Each test sends amounts through one or more of the formatters in GameDataUtils
 * and compares the exact text, spaces and line breaks included. The unit names, the notation and
 * the current world are global settings that the formatters read.
 */
#include "state/StateFixture.h"

class MoneyText : public StateFixture {
protected:
    // A name's place is its power of a thousand: B at place 3 stands for 10^9, which is a held
    // amount of 10^12. Place 0 is a blank, not an empty text, and the tests tell the two apart.
    MoneyText() { GameDataUtils.companyUnitLst = {" ", "K", "M", "B", "T", "Qa", "Qi"}; }

    static std::string Pair(const BigInteger& value, bool symbol = false, bool isInt = false) {
        const MoneyTextPair pair = GameDataUtils.GetTillholdMoneyModeArray(value, symbol, false, isInt);
        return Strings::Format("{0}|{1}|{2}", pair.number, pair.unit, pair.Standard_state);
    }
};

TEST_F(MoneyText, PairHasThreeRanges) {
    // Below 1'000'000 an amount is rounded to two decimals and has the blank unit, so 1005 becomes
    // 1.01. Up to 10^12 it is cut to whole numbers with commas and no unit. From 10^12 on it has a
    // named unit, up to three decimals, and state 0.
    const std::pair<BigInteger, const char*> cases[] = {
        {0, "0||1"},
        {-5000, "0| |1"},
        {500, "0| |1"},
        {1234, "1.23| |1"},
        {1005, "1.01| |1"},
        {120'000, "120| |1"},
        {999'999, "1000| |1"},
        {1'000'000, "1,000||1"},
        {123'456'789, "123,456||1"},
        {Ten(12) - 1, "999,999,999||1"},
        {Ten(12), "1|B|0"},
        {1'234'567'890'123, "1.235|B|0"},
        {120 * Ten(12), "120|B|0"},
        {Ten(22), "10|Qi|0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Pair(value), text);
    // isInt rounds 1.534 to 2 in the lowest range, but leaves 1.5 B as it is.
    EXPECT_EQ(Pair(1534, true, true), "$2| |1");
    EXPECT_EQ(Pair(15 * Ten(11), false, true), "1.5|B|0");
    GameDataUtils.CurrentWorld = 1;
    EXPECT_EQ(Pair(0, true), "[0||1");
}

TEST_F(MoneyText, OneTextWrapsItsUnitAndShrinksWhenLong) {
    int size = 0;
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(2500, true), "2.5 ");
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(2 * Ten(12), true), "2\nB");
    // The size shrinks with the length of the text: six characters give 38, nine give 28.
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(12'345'678, false, false, &size), "12,345");
    EXPECT_EQ(size, 38);
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(1'234'567'890, false, false, &size), "1,234,567");
    EXPECT_EQ(size, 28);
}

TEST_F(MoneyText, ScientificNotationTouchesOnlyLargeAmounts) {
    GameDataUtils.m_IsScientificNotation = 1;
    EXPECT_EQ(Pair(1234), "1.23||1");
    EXPECT_EQ(Pair(Ten(22)), "10|E18|0");
    // Held as 1.23 x 10^15 and so shown as 1.23 x 10^12. The two flags decide between a space, a
    // line break with @, and no gap at all.
    const BigInteger amount = 123 * Ten(13);
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(amount, false, true), "1.23 E12");
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(amount, true, false), "1.23\n@12");
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(amount, true, true), "1.23E12");
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(2500), "2.5 ");
}

TEST_F(MoneyText, GroupsThatAreCutOffBecomeAUnit) {
    const BigInteger amount = 12'345'678 * Ten(12);
    int size = 0;
    // The shown amount has six groups of digits. Keeping two cuts off four, which is 10^12 or T;
    // in the scientific form below, keeping three cuts off 10^9 or E9.
    EXPECT_EQ(GameDataUtils.getUnitSpaceString(amount, size, 2, true), "12,345\nT");
    EXPECT_EQ(GameDataUtils.getUnitSpaceString(amount, size, 6, true), "12,345,678,000,000,000");
    GameDataUtils.m_IsScientificNotation = 1;
    EXPECT_EQ(GameDataUtils.getUnitSpaceString(amount, size, 3, false), "12,345,678E9");
}

TEST_F(MoneyText, CompactFormCutsInsteadOfRounding) {
    EXPECT_EQ(GameDataUtils.getUnitOnePointString(0), "0");
    EXPECT_EQ(GameDataUtils.getUnitOnePointString(999), "0 ");
    // 1999.999 would round to 2K, but the digits are simply cut.
    EXPECT_EQ(GameDataUtils.getUnitOnePointString(1'999'999), "1.999K");
}

TEST_F(MoneyText, AnAmountBeyondTheLastNameShowsItsExponent) {
    // Shown as 2.5 x 10^30, far past Qi at 10^18, the last name in the list. The exponent appears
    // although scientific notation is not switched on here.
    const BigInteger amount = 25 * Ten(32);
    EXPECT_EQ(Pair(amount), "2.5|E30|0");
    EXPECT_EQ(GameDataUtils.GetTillholdMoneyMode(amount, false, true), "2.5 E30");
    EXPECT_EQ(GameDataUtils.getUnitOnePointString(amount), "2.5 E30");
}
