#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"

namespace {

/// One, in thousandths, in millionths and in billionths.
constexpr int intshift = 1'000;
constexpr int intshift_W = kFactorOne;
constexpr int intshift_WW = 1'000'000'000;
constexpr int kLastPricedLevel = 49'999;

/// The cost's growth over whole thousands of levels. Those that the table lacks are built up from 10,000.
BigInteger ThousandsFactor(const std::map<int, BigInteger>& table, int thousands) {
    if (const auto found = table.find(thousands * 1000); found != table.end()) return found->second;
    const BigInteger& step = table.at(1000);
    BigInteger factor = table.at(10'000) / kFactorOne * step;
    for (int i = 11; i < thousands; ++i) factor = factor * step / kFactorOne;
    return factor;
}

}  // namespace

BigInteger GameState::getBigInteger(int64_t num, int unitNum) { return BigInteger::Pow(1000, unitNum) * num; }

BigInteger GameState::MultiplyBigInteger(const BigInteger& a, const BigInteger& b) { return a * b / intshift; }
BigInteger GameState::MultiplyBigInteger_W(const BigInteger& a, const BigInteger& b) { return a * b / intshift_W; }
BigInteger GameState::MultiplyBigInteger_WW(const BigInteger& a, const BigInteger& b) { return a * b / intshift_WW; }

BigInteger GameState::BigIntegerPowMutil(int level, int productionID) const {
    const auto& table = m_ProductionMathfNew.at(productionID).MathfNub;
    level = level == 0 ? 1 : std::min(level, kLastPricedLevel);

    // One factor for each digit that is not 0, and a single division at the end.
    BigInteger product = 1;
    int factors = 0;
    if (level >= 1000) {
        product = ThousandsFactor(table, level / 1000);
        ++factors;
    }
    for (const int place : {100, 10, 1}) {
        const int digit = level / place % 10;
        if (digit < 1) continue;
        product *= table.at(digit * place);
        ++factors;
    }
    return factors > 1 ? product / BigInteger::Pow(kFactorOne, factors - 1) : product;
}

BigInteger GameState::SplitLevelGetCost(const BigInteger& baseNum, int powindex) {
    return BigInteger::Pow(baseNum, powindex);
}

BigInteger GameState::Sqrt(const BigInteger& n) {
    if (n.Sign() < 0) throw std::domain_error("NaN");
    if (n.IsZero()) return 0;
    // Newton's method, from above.
    BigInteger root = BigInteger::Pow(10, (n.DigitCount() + 1) / 2);
    while (!isSqrt(n, root)) root = (root + n / root) / 2;
    return root;
}

bool GameState::isSqrt(const BigInteger& n, const BigInteger& root) {
    return root * root <= n && n < (root + 1) * (root + 1);
}

BigInteger GameState::CompressBigInterger(const BigInteger& coreBigNum, int& unit) {
    static const BigInteger b7X3 = BigInteger::Pow(10, 21);
    constexpr int64_t kStep = 1'000'000'000'000;
    constexpr int kStepDigits = 12;

    // The steps that certainly leave the value above the limit are taken in one division.
    const int sureSteps = coreBigNum > b7X3 ? std::max(0, coreBigNum.DigitCount() - 23) / kStepDigits : 0;
    BigInteger value = coreBigNum / BigInteger::Pow(kStep, sureSteps);
    int steps = sureSteps;
    for (; value > b7X3; ++steps) value /= kStep;
    unit = steps * kStepDigits / 3;
    return value;
}

BigInteger GameState::GetBigIntegerInString(std::string_view strInt) {
    const auto value = BigInteger::Parse(strInt);
    if (!value) Log::Error("Not an integer: \"{}\"", strInt.substr(0, 40));
    return value.value_or(0);
}

int GameState::getBigIntegerIndex(const BigInteger& bigNum) {
    return std::max(0, static_cast<int>(bigNum.ToString().size()) - 8);
}

std::string GameState::FormatFloat(float num) {
    // Rounded from the float's seven digits, so that 1.005f counts as 1.005 and not as 1.00499999.
    const double decimal = Strings::ParseDouble(Strings::FromFloat(num)).value_or(0);
    std::string text = Strings::Fixed(decimal, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}
