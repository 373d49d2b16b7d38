/*
 * Turns amounts held in thousandths into short display text. There are two forms: whole digits
 * with separators, built by GroupAmount, and a few leading digits with decimals, taken by
 * CutAmount and then rounded or cut. The GetTillhold methods choose between them by size. A unit
 * name from companyUnitLst or a power of ten may follow, depending on the notation mode and on
 * whether a name exists. The Array variants return number and unit apart, the others one string.
 */
#include "engine/core/Log.h"
#include "state/GameDataUtils.h"

namespace {

/// Amounts from the first of these up to the second are written in full, with thousands separators.
constexpr int64_t TillholdStandard_A = 1'000'000;
// In thousandths, so the full form covers shown amounts from 1,000 up to, but not including,
// 1,000,000,000.
constexpr int64_t TillholdStandard_B = 1'000'000'000'000;

// Enough for 999,999,999, the largest amount in the full range, so no digits are cut there.
constexpr int kFullGroups = 3;

/// The values of a TillholdMode.
constexpr int kScientific = 1;
constexpr int kUnitNames = 2;
/// Thousands and millions get no exponent.
constexpr size_t kFirstUnitWithExponent = 3;

constexpr int kCutDecimals = 4;
constexpr std::array kPowersOfTen{1, 10, 100, 1000, 10'000};

constexpr int kNormalFontSize = 38;
constexpr int kSmallFontSize = 28;
constexpr size_t kLongText = 8;

/// The leading digits of an amount as it is shown: `mantissa` / 10^4 x 1000^`unit`.
struct Cut {
    int mantissa = 0;
    size_t unit = 0;
};

// Digits past the fourth decimal are dropped. 1,234,567,890 has three groups behind its leading 1,
// so the mantissa is 12345 and the unit 3 - 1 = 2; the 1 comes off because amounts are in
// thousandths. That reads 1.2345 million.
Cut CutAmount(const BigInteger& value) {
    if (value < 1000) return {};  // less than one shows as 0
    if (value < TillholdStandard_A) return {value.ToInt() * 10, 0};
    int dropped = 0;
    const std::string digits = GameState::CompressBigInterger(value, dropped).ToString();
    const size_t groupsBehind = (digits.size() - 1) / 3;
    const size_t leading = digits.size() - 3 * groupsBehind;
    return {std::stoi(digits.substr(0, leading + kCutDecimals)), dropped + groupsBehind - 1};
}

/// `scaled` / 10^`decimals`, without trailing zeros.
std::string DecimalText(int scaled, int decimals) {
    // Returns before StrIgnoreZore, which would turn a whole 100 into 1.
    if (decimals == 0) return std::to_string(scaled);
    const int scale = kPowersOfTen[decimals];
    return GameState::StrIgnoreZore(fmt::format("{}.{:0{}}", scaled / scale, scaled % scale, decimals));
}

/// Rounding does not carry into the unit, so 999.999 reads "1000".
std::string RoundedNumber(const Cut& cut, bool isInteger) {
    const int decimals = isInteger ? 0 : cut.unit == 0 ? 2 : 3;
    // Half a step is added to round: mantissa 123450 at unit 0 has step 100 and gives 1235, so
    // 12.35. As an integer it has step 10,000 and gives 12.
    const int step = kPowersOfTen[kCutDecimals - decimals];
    return DecimalText((cut.mantissa + step / 2) / step, decimals);
}

/// Whole digits with separators: `number` x 1000^`unit`.
struct Grouped {
    std::string number;
    size_t unit = 0;
};

/// Keeps at most `groups` groups of three digits, if the rest has a unit name.
Grouped GroupAmount(const BigInteger& value, int groups, const std::vector<std::string>& names) {
    std::string text = (value / 1000).ToString();
    // 1,234,567,890,123,456 leaves 13 digits, so 5 groups; with `groups` 3 the excess is 2, six
    // digits are cut without rounding, and 1,234,567 stays with unit 2. The arithmetic is signed
    // because a short text gives a negative excess, which counts as none.
    const auto excess = (std::ssize(text) + 2) / 3 - std::max(groups, 1);
    const size_t unit = excess > 0 && excess < std::ssize(names) ? excess : 0;
    text.erase(text.size() - 3 * unit);
    // Goes from the right, so an inserted comma does not shift the positions still to come.
    for (size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
    return {std::move(text), unit};
}

bool IsGrouped(const BigInteger& value) { return value >= TillholdStandard_A && value < TillholdStandard_B; }

/// False beyond the last unit name, where the exponent has to tell the magnitude.
bool HasName(const Cut& cut, const std::vector<std::string>& names) {
    if (cut.unit < names.size()) return true;
    Log::Warning(">>>>>>>>>>>>>>>out range max unit!!!!!!!!!!!!");
    return false;
}

std::string Exponent(size_t unit) { return std::to_string(3 * unit); }

std::string ExponentTail(std::string_view tailSymbol, size_t unit) {
    return unit < kFirstUnitWithExponent ? "" : std::string(tailSymbol) + Exponent(unit);
}

std::string Joined(const std::string& number, const std::string& unit, bool warp) {
    return number + (warp && !unit.empty() && unit != " " ? "\n" : "") + unit;
}

}  // namespace

std::string GameState::GetMoneySymbol() const { return CurrentWorld == 0 ? "$" : "["; }

std::string GameState::StrIgnoreZore(std::string text) {
    // The point stops the loop, so 100.00 becomes 100; a text without a point would lose zeros
    // that count.
    for (int i = 0; i < 3 && text.ends_with('0'); ++i) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

MoneyTextPair GameState::GetTillholdMoneyModeArray(const BigInteger& value, bool hasDollarSymbol, bool istestSFN,
                                                   bool isInt) const {
    const bool isShort = value < TillholdStandard_B;
    const int mode = istestSFN ? kScientific : m_IsScientificNotation;
    // Zero takes the grouped path, which writes "0"; the one-point method returns a bare default
    // pair for it.
    MoneyTextPair pair = value.IsZero() || IsGrouped(value)
                             ? GetUnitSpaceStringArray(value, kFullGroups, "E")
                             : GetUnitOnePointStringArray(value, mode, "E", isInt && isShort);
    if (hasDollarSymbol) pair.number.insert(0, GetMoneySymbol());
    pair.Standard_state = isShort ? 1 : 0;
    return pair;
}

std::string GameState::GetTillholdMoneyMode(const BigInteger& value, bool warp, bool iscommonFont,
                                            int* FontSize) const {
    int size = kNormalFontSize;
    // Small amounts ask for unit names in either notation, since the exponent form would add a
    // zero exponent to them.
    const int mode = value < TillholdStandard_A ? kUnitNames : m_IsScientificNotation;
    std::string text = IsGrouped(value) ? getUnitSpaceString(value, size, kFullGroups, warp)
                                        : getUnitOnePointString(value, warp, mode, iscommonFont);
    if (FontSize) *FontSize = size;
    return text;
}

MoneyTextPair GameState::GetUnitOnePointStringArray(const BigInteger& value, int TillholdMode,
                                                    std::string_view tailSymbol, bool isInteger) const {
    if (value.IsZero()) return {};
    const Cut cut = CutAmount(value);
    const bool isNamed = TillholdMode != kScientific && HasName(cut, companyUnitLst);
    return {RoundedNumber(cut, isInteger), isNamed ? companyUnitLst[cut.unit] : ExponentTail(tailSymbol, cut.unit)};
}

std::string GameState::getUnitOnePointString(const BigInteger& value, bool warp, int TillholdMode,
                                             bool iscommonFont) const {
    if (value.IsZero()) return "0";
    const Cut cut = CutAmount(value);
    const std::string number = RoundedNumber(cut, false);
    if (TillholdMode != kScientific && HasName(cut, companyUnitLst))
        return Joined(number, companyUnitLst[cut.unit], warp);
    const char* gap = !warp ? " " : iscommonFont ? "" : "\n";
    return number + gap + (iscommonFont ? "E" : "@") + Exponent(cut.unit);
}

MoneyTextPair GameState::GetUnitSpaceStringArray(const BigInteger& value, int needUnitNum,
                                                 std::string_view tailSymbol) const {
    const auto [number, unit] = GroupAmount(value, needUnitNum, companyUnitLst);
    if (unit == 0) return {number, ""};
    // GroupAmount returns only units inside the name list, so the index needs no check here.
    return {number, m_IsScientificNotation == kScientific ? ExponentTail(tailSymbol, unit) : companyUnitLst[unit]};
}

std::string GameState::getUnitSpaceString(const BigInteger& value, int& FontSize, int needUnitNum, bool warp) const {
    const MoneyTextPair pair = GetUnitSpaceStringArray(value, needUnitNum, "E");
    // The length includes commas: 999,999 has 7 characters and keeps size 38, 1,000,000 has 9 and
    // gets 28.
    FontSize = pair.number.size() < kLongText ? kNormalFontSize : kSmallFontSize;
    return Joined(pair.number, pair.unit, warp);
}

std::string GameState::getUnitOnePointString(const BigInteger& value) const {
    if (value.IsZero()) return "0";
    const Cut cut = CutAmount(value);
    // Cuts where RoundedNumber rounds: mantissa 12345 gives 1.234 here and 1.235 there.
    const std::string number = DecimalText(cut.mantissa / 10, kCutDecimals - 1);
    return number + (HasName(cut, companyUnitLst) ? companyUnitLst[cut.unit] : " E" + Exponent(cut.unit));
}
