#include "engine/core/Log.h"
#include "state/GameDataUtils.h"

namespace {

/// Amounts from the first of these up to the second are written in full, with thousands separators.
constexpr int64_t TillholdStandard_A = 1'000'000;
constexpr int64_t TillholdStandard_B = 1'000'000'000'000;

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
    if (decimals == 0) return std::to_string(scaled);
    const int scale = kPowersOfTen[decimals];
    return GameState::StrIgnoreZore(fmt::format("{}.{:0{}}", scaled / scale, scaled % scale, decimals));
}

/// Rounding does not carry into the unit, so 999.999 reads "1000".
std::string RoundedNumber(const Cut& cut, bool isInteger) {
    const int decimals = isInteger ? 0 : cut.unit == 0 ? 2 : 3;
    const int step = kPowersOfTen[kCutDecimals - decimals];
    return DecimalText((cut.mantissa + step / 2) / step, decimals);
}

std::string GroupedNumber(const BigInteger& value) {
    std::string text = (value / 1000).ToString();
    for (size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

bool IsGrouped(const BigInteger& value) { return value >= TillholdStandard_A && value < TillholdStandard_B; }

/// False beyond the last unit name, where the exponent has to tell the magnitude.
bool HasName(const Cut& cut, const std::vector<std::string>& names) {
    if (cut.unit < names.size()) return true;
    Log::Warning(">>>>>>>>>>>>>>>out range max unit!!!!!!!!!!!!");
    return false;
}

std::string Exponent(const Cut& cut) { return std::to_string(3 * cut.unit); }

}  // namespace

std::string GameState::GetMoneySymbol() const { return CurrentWorld == 0 ? "$" : "["; }

std::string GameState::StrIgnoreZore(std::string text) {
    for (int i = 0; i < 3 && text.ends_with('0'); ++i) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

MoneyTextPair GameState::GetTillholdMoneyModeArray(const BigInteger& value, bool hasDollarSymbol, bool istestSFN,
                                                   bool isInt) const {
    const bool isShort = value < TillholdStandard_B;
    MoneyTextPair pair{hasDollarSymbol ? GetMoneySymbol() : "", "", isShort ? 1 : 0};
    if (value.IsZero() || IsGrouped(value)) {
        pair.number += GroupedNumber(value);
        return pair;
    }
    const Cut cut = CutAmount(value);
    pair.number += RoundedNumber(cut, isInt && isShort);
    const bool scientific = istestSFN || m_IsScientificNotation == 1;
    if (!scientific && HasName(cut, companyUnitLst)) {
        pair.unit = companyUnitLst[cut.unit];
    } else if (!isShort) {
        pair.unit = "E" + Exponent(cut);
    }
    return pair;
}

std::string GameState::GetTillholdMoneyMode(const BigInteger& value, bool warp, bool iscommonFont, int* FontSize) const {
    if (FontSize) *FontSize = kNormalFontSize;
    if (value.IsZero() || IsGrouped(value)) {
        const std::string text = GroupedNumber(value);
        if (FontSize && text.size() >= kLongText) *FontSize = kSmallFontSize;
        return text;
    }
    const Cut cut = CutAmount(value);
    const std::string number = RoundedNumber(cut, false);
    const bool scientific = m_IsScientificNotation == 1 && value >= TillholdStandard_B;
    if (!scientific && HasName(cut, companyUnitLst)) {
        const std::string& unit = companyUnitLst[cut.unit];
        return number + (warp && unit != " " ? "\n" : "") + unit;
    }
    const char* gap = !warp ? " " : iscommonFont ? "" : "\n";
    return number + gap + (iscommonFont ? "E" : "@") + Exponent(cut);
}

std::string GameState::getUnitOnePointString(const BigInteger& value) const {
    if (value.IsZero()) return "0";
    const Cut cut = CutAmount(value);
    const std::string number = DecimalText(cut.mantissa / 10, kCutDecimals - 1);
    return number + (HasName(cut, companyUnitLst) ? companyUnitLst[cut.unit] : " E" + Exponent(cut));
}
