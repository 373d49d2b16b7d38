/*
 * Checks the engine's basic value types, big integers, JSON, ordered maps, strings, random
 * numbers, dates and locales, mostly by comparing one call with a literal result. Many cases sit
 * on limits: ties in rounding, overflow, broken text, and dates that do not exist. The random
 * generator, the clock and the locale are shared by the whole process, so those tests set them
 * before use.
 */
#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <set>

#include "engine/core/BigInteger.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

using testing::ElementsAre;
using testing::Pair;

TEST(BigIntegerTest, DividesTowardZeroAndRefusesZero) {
    // Quotient and remainder must fit together: -3 * 2 + -1 = -7, so the remainder takes the sign
    // of the dividend.
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    BigInteger value = BigInteger::Pow(10, 40) - 1;
    // The exact quotient is just short of -100, so dropping the fraction gives -99 where rounding
    // would not.
    value /= -BigInteger::Pow(10, 38);
    EXPECT_EQ(value, -99);
    EXPECT_THROW(value / 0, std::domain_error);
    EXPECT_THROW(value %= 0, std::domain_error);
}

TEST(BigIntegerTest, ReadsOnlyPlainDecimals) {
    EXPECT_EQ(BigInteger::Parse(" -00123456789012345678901234567890 ")->ToString(), "-123456789012345678901234567890");
    for (const char* bad : {"", "-", "+-1", "1 2", "1.0", "1e3", "0x10"}) EXPECT_FALSE(BigInteger::Parse(bad)) << bad;
    for (const int digits : {1, 3, 19, 300}) {
        // The number below a power of ten has one digit fewer than the power itself, so an
        // estimate from logarithms that is off by one shows up here. The sign is not counted.
        EXPECT_EQ((BigInteger::Pow(10, digits) - 1).DigitCount(), digits);
        EXPECT_EQ((-BigInteger::Pow(10, digits)).DigitCount(), digits + 1);
    }
}

TEST(BigIntegerTest, ConversionsSaturate) {
    // This exceeds even the largest double, about 1.8e308, so each conversion has to clamp to its
    // own limit.
    const BigInteger huge = BigInteger::Pow(10, 400);
    EXPECT_EQ(huge.ToInt(), INT_MAX);
    EXPECT_EQ((-huge).ToInt64(), INT64_MIN);
    EXPECT_EQ(huge.ToFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ((-huge).ToDouble(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInteger::FromDouble(std::nan("")), 0);
    // Infinity becomes the largest finite double, a number of 309 digits, while NaN above becomes
    // 0.
    EXPECT_EQ(BigInteger::FromDouble(HUGE_VAL).DigitCount(), 309);
}

TEST(JsonTest, WritesInOrderWithShortFloats) {
    JsonObject object{{"z", 1}, {"a", 0.1f}, {"list", JsonArray{true, nullptr, 1.0f / 3, "é\"\n"}}};
    // Setting an existing key replaces its value but keeps its place, so z stays in front of a.
    object.Set("z", INT64_MAX);
    const std::string text = R"({"z":9223372036854775807,"a":0.1,"list":[true,null,0.3333333,"é\"\n"]})";
    EXPECT_EQ(object.Dump(), text);
    EXPECT_EQ(JsonObject::Parse(text), object);
    // A lone 0xFF byte is not valid UTF-8 and JSON has no NaN, so writing must substitute
    // something that parses.
    EXPECT_TRUE(JsonArray::Parse(JsonArray{"\xFF", std::nanf("")}.Dump())) << "whatever is written can be read";
}

TEST(JsonTest, RefusesWhatIsNotOneObject) {
    for (const char* bad : {"", "[]", "5", "{", "{} x", R"({"a":1e999})"}) EXPECT_FALSE(JsonObject::Parse(bad)) << bad;
    // Nesting this deep must be refused before a recursive reader could exhaust the stack.
    EXPECT_FALSE(JsonArray::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
    // A repeated key takes the last value but stays where it first appeared.
    EXPECT_EQ(JsonObject::Parse(R"({"a":1,"b":2,"a":3})")->Dump(), R"({"a":3,"b":2})");
}

TEST(JsonTest, GettersConvert) {
    const auto holding = [](const std::string& value) { return JsonObject::Parse("{\"k\":" + value + "}").value(); };
    // Halves round to the even neighbour: 7.5 gives 8, 6.5 gives 6, -2.5 gives -2. Numeric strings
    // are read, values beyond int clamp, and whatever has no number in it gives 0.
    const std::pair<const char*, int> ints[] = {{"7.5", 8},     {"6.5", 6},        {"-2.5", -2},
                                                {"\"12\"", 12}, {"true", 1},       {"null", 0},
                                                {"\"x\"", 0},   {"1e30", INT_MAX}, {"{}", 0}};
    for (const auto& [text, expected] : ints) EXPECT_EQ(holding(text).GetInt("k"), expected) << text;
    for (const char* text : {"true", "2", "0.5", "\"tRuE\""}) EXPECT_TRUE(holding(text).GetBoolean("k")) << text;
    for (const char* text : {"false", "0", "null", "\"False\""}) EXPECT_FALSE(holding(text).GetBoolean("k")) << text;
    // This odd number lies above 2^53, where doubles are at least 2 apart, so passing it through a
    // double would change the last digit.
    EXPECT_EQ(holding("17724420000000001").GetLong("k"), 17724420000000001);
    EXPECT_EQ(holding("\"0.1\"").GetFloat("k"), 0.1f);
    EXPECT_EQ(holding("5").GetString("k"), "");
    EXPECT_EQ(holding("[]").GetJsonObject("k"), nullptr);
    EXPECT_NE(holding("[]").GetJsonArray("k"), nullptr);
}

TEST(JsonTest, SomeGettersLogAMissingKey) {
    const Log::Capture log;
    const JsonObject object{{"present", nullptr}};
    // These three ways of reading stay silent about a missing key, and indexing can continue
    // through it. A key that is present but null is not reported either.
    EXPECT_EQ(object.GetInt("quiet") + object.GetFloat("quiet") + object["quiet"]["deeper"].AsInt(), 0);
    EXPECT_EQ(object.GetString("present"), "");
    EXPECT_FALSE(log.Contains("quiet") || log.Contains("present"));

    EXPECT_EQ(object.GetLong("a"), 0);
    EXPECT_EQ(object.GetString("b"), "");
    // GetLong and GetString do log, and the wording is part of what is checked.
    EXPECT_TRUE(log.Contains("GetLong GetInt not find key:\"a\""));
    EXPECT_TRUE(log.Contains("没有b这个key"));
}

TEST(OrderedMapTest, KeepsOrderAndReferences) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};
    // The reference has to stay valid while other entries are added and erased, since it is
    // written through further down.
    int& first = map["b"];
    map["c"] = 3;
    map.erase("a");
    // An erased key that returns goes to the end rather than to its old place.
    map["a"] = 4;
    OrderedMap<std::string, int> copy = map;
    // The copy was made before this write, so it keeps 1, and the change to c in the copy does not
    // reach the original.
    first = 9;
    copy.at("c") = 7;
    EXPECT_THAT(map, ElementsAre(Pair("b", 9), Pair("c", 3), Pair("a", 4)));
    EXPECT_THAT(copy, ElementsAre(Pair("b", 1), Pair("c", 7), Pair("a", 4)));
}

TEST(StringsTest, WritesAndReadsNumbers) {
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"}, {2, "2"}, {1234.5678f, "1234.568"}, {9999999, "9999999"}, {1.5e7f, "1.5E+07"}, {-0.0f, "0"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(Strings::FromFloat(value), text);
    // The double nearest to 1.005 lies slightly below it, so 1.01 requires rounding the decimal
    // form, not the binary value. Halves go away from zero, and a result of zero drops its minus.
    EXPECT_EQ(Strings::Fixed(1.005, 2), "1.01");
    EXPECT_EQ(Strings::Fixed(-2.5, 0), "-3");
    EXPECT_EQ(Strings::Fixed(-0.001, 2), "0.00");

    EXPECT_EQ(Strings::ParseInt(" +42 "), 42);
    EXPECT_EQ(Strings::ParseFloat("1.5E+07"), 1.5e7f);
    // The last entry is one more than the largest int and is refused rather than clamped, unlike
    // the JSON getters.
    for (const char* bad : {"", "+", "+-1", "1.5", "12x", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e39"}) EXPECT_FALSE(Strings::ParseFloat(bad)) << bad;
}

TEST(StringsTest, FormatLeavesWhatItCannotFill) {
    // Arguments are inserted in a single pass, so the "{1}" that comes from the first argument is
    // not expanded again.
    EXPECT_EQ(Strings::Format("{1}: {0} x{2}", "{1}", BigInteger(5), 0.5f), "5: {1} x0.5");
    EXPECT_EQ(Strings::Format("{3} {} {-1} {x {0} {", 7), "{3} {} {-1} {x 7 {");
}

TEST(StringsTest, CutsTexts) {
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    // Matches are taken from the left without rescanning: the three X in a row become one
    // replacement plus the leftover X.
    EXPECT_EQ(Strings::Replace("aXXbXXX", "XX", "X"), "aXbXX");
    // Positions count characters, not bytes; these three take 1 + 2 + 3 bytes in UTF-8.
    EXPECT_EQ(Strings::Left("aé日本", 3), "aé日");
    EXPECT_EQ(Strings::Length("aé日本"), 4u);
}

TEST(StringsTest, WritesAndReadsCharactersOfEveryLength) {
    std::string text;
    // Looping over the literal includes its terminating zero, which is why the expected texts end
    // in one. The characters take one to four bytes each.
    for (const char32_t code : U"aé日😀") Strings::AppendCharacter(text, code);
    EXPECT_EQ(text, std::string("aé日😀") + '\0');
    std::u32string read;
    // Each call must shorten the view by the character it returns, or the loop would not end.
    for (std::string_view rest = text; !rest.empty();) read.push_back(Strings::TakeCharacter(rest));
    EXPECT_EQ(read, std::u32string(U"aé日😀") + U'\0');
    // These are the first two bytes of a three-byte character, so the text ends too early and a
    // question mark is returned.
    std::string_view broken = "\xE6\x97";
    EXPECT_EQ(Strings::TakeCharacter(broken), U'?');
}

TEST(RandomTest, RangesAreHalfOpenAndRepeatable) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);

    Random::Seed(7);
    const int first = Random::Range(INT_MIN, INT_MAX);
    Random::Seed(7);
    // Making a Guid between seeding and drawing must not use up the seeded sequence, or the next
    // draw would differ from the first.
    EXPECT_THAT(Random::Guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), first);
}

TEST(DateTimeTest, FollowsTheCalendar) {
    const DateTime time(2026, 3, 2, 9, 5, 7);
    EXPECT_EQ(time.UnixSeconds(), 1772442307);
    // Weekdays count from Sunday as 0, so this Monday is 1. The day of the year is 31 + 28 + 2 =
    // 61.
    EXPECT_EQ(time.DayOfWeek(), 1);
    EXPECT_EQ(time.DayOfYear(), 61);
    EXPECT_EQ(time.ToString("yyyy_MM_dd_HH_mm_ss"), "2026_03_02_09_05_07");
    // January 31 has no counterpart in February, so the day is cut to the 29th of a leap year
    // while the hour stays.
    EXPECT_EQ(DateTime(2028, 1, 31, 6).AddMonths(1), DateTime(2028, 2, 29, 6));
    EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-13), DateTime(2024, 12, 15));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "1969-12-31 23:59:59");
    // Out-of-range times clamp to the ends of the years 1 to 9999, and adding days to a clamped
    // time must not overflow.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTimeTest, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-03-02T09:00:00Z", "yyyy-MM-ddTHH:mm:ssZ"), DateTime(2026, 3, 2, 9));
    // In "2026+3+2" the signs fill the two-character month and day fields, so a reader that
    // accepts "+3" as a number would let it through. The others are too short, not digits, or name
    // a day, month or year that does not exist.
    for (const char* bad : {"", "2026032", "20260230", "20261301", "2026+3+2", "00000101", "abcdefgh"}) {
        EXPECT_FALSE(DateTime::Parse(bad, "yyyyMMdd")) << bad;
    }
}

TEST(ClockTest, AVirtualClockMovesOnlyWhenAdvanced) {
    Clock::UseVirtual(DateTime(2026, 3, 2, 23), TimeSpan::FromHours(5.5));
    // The stopwatch starts after the switch, so both of its readings come from the virtual clock.
    const Stopwatch watch;
    Clock::Advance(90);
    // 23:00 UTC plus 5:30 is 04:30 on the next day, and the 90 seconds make it 04:31:30.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 3, 4, 31, 30));
    EXPECT_EQ(Clock::ToUtc(Clock::Now()), DateTime(2026, 3, 2, 23, 1, 30));
    EXPECT_EQ(watch.Elapsed().TotalSeconds(), 90);
    // The clock is global, so leaving it virtual would freeze time for later tests.
    Clock::UseReal();
}

TEST(DeviceTest, ReadsLocaleNames) {
    using enum SystemLanguage;
    // The names vary in separator, encoding suffix and list form, where the first language counts.
    // The script tag Hant selects traditional Chinese, and "kok" must not be taken for Korean
    // because it begins with "ko".
    const std::pair<const char*, SystemLanguage> locales[] = {
        {"pt_BR.UTF-8", Portuguese}, {"zh_CN", ChineseSimplified}, {"zh-Hant-HK", ChineseTraditional},
        {"de:en", German},           {"kok_IN", Unknown},          {"en", English}};
    for (const auto& [name, language] : locales) {
        Device::SetLocale(name);
        EXPECT_EQ(Device::Language(), language) << name;
    }
}
