/*
 * Turns numbers, durations, prices and item effects into the texts that the player reads, in the
 * current language. Durations pass through one rounding step and are then cut into hours, minutes
 * and seconds. Item texts look up a translated pattern and put the effect's strength into it. A
 * money label can also count up, for which an amount is split into a number that is animated and a
 * unit that stays fixed.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

constexpr float kCountUpSeconds = 0.8f;

/// Rounded to whole milliseconds. A countdown that has run past its end reads as zero.
TimeSpan Duration(double seconds) {
    const int64_t microseconds = TimeSpan::FromSeconds(std::max(seconds, 0.0)).microseconds;
    // Adding half a millisecond before the integer division rounds to the nearest: 1,234,567
    // microseconds become 1,235,000.
    return {(microseconds + 500) / 1000 * 1000};
}

// Does not wrap at a day, so 90,000 seconds are 25 hours and NumToHMS shows "25:00:00".
int64_t WholeHours(TimeSpan span) { return span.WholeSeconds() / 3600; }

struct ShortAmount {
    float number;
    std::string unit;
};

ShortAmount SplitUnit(const BigInteger& money) {
    const std::string text = GameDataUtils.getUnitOnePointString(money);
    // "12.5K" splits into 12.5 and "K". Without a unit the search finds nothing, and the minimum
    // turns that into the end of the text, so the unit is empty.
    const size_t unitStart = std::min(text.find_first_not_of("-0123456789.,"), text.size());
    const std::string number = Strings::Replace(text.substr(0, unitStart), ",", "");
    return {Strings::ParseFloat(number).value_or(0), text.substr(unitStart)};
}

/// Which of a counted text's rows fits the number: "_One", "_Few" (Russian's 2 to 4), or none for the rest.
std::string PluralSuffix(int64_t count) {
    if (GameDataUtils.CurrentLanguage != "RU") return count == 1 ? "_One" : "";
    // The last digit decides, except for 11 to 14: 21 takes "_One" and 22 "_Few", while 11 and 12
    // take no suffix.
    const int64_t ones = count % 10;
    const int64_t tens = count % 100;
    if (ones == 1 && tens != 11) return "_One";
    return ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "_Few" : "";
}

std::string PropsText(std::string_view key, const std::string& argument) {
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::propsStr), argument);
}

std::string PropEffectText(const ChestRewaradItem& item) {
    const std::string power = GameDataUtils.FormatFloat(item.BuffPower);
    if (item.BuffType == "AddCount") return PropsText("Get extra", power);
    if (item.BuffType == "ReducePrice") return PropsText("ReducePrice", power);
    if (item.BuffType == "ProfitBoost") return PropsText("ProfitsX", power);
    return {};
}

}  // namespace

std::string GameController::NumToHMS(double seconds) {
    const TimeSpan span = Duration(seconds);
    return fmt::format("{:02}:{:02}:{:02}", WholeHours(span), span.Minutes(), span.Seconds());
}

std::string GameController::NumToHM(int64_t seconds) {
    const TimeSpan span = Duration(static_cast<double>(seconds));
    return fmt::format("{:02}H{:02}M", WholeHours(span), span.Minutes());
}

std::string GameController::NumToDHMS(float seconds) {
    const TimeSpan span = Duration(seconds);
    // Shows the two largest units from the first that is not zero: 90,000 seconds give "1D 1H",
    // and 3,600 give "1H 0M". Less than a whole second gives an empty text.
    if (span.Days() > 0) return fmt::format("{}D {}H", span.Days(), span.Hours());
    if (span.Hours() > 0) return fmt::format("{}H {}M", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{}M {}S", span.Minutes(), span.Seconds());
    return span.Seconds() > 0 ? fmt::format("{}S", span.Seconds()) : "";
}

// A part that is zero vanishes together with its colon, so 65 seconds read "01:05" without hours.
std::string GameController::NumToHMS_NotZore(int64_t seconds) {
    const TimeSpan span = Duration(static_cast<double>(seconds));
    const auto part = [](int value, const char* end) { return value > 0 ? fmt::format("{:02}{}", value, end) : ""; };
    return part(span.Hours(), ":") + part(span.Minutes(), ":") + part(span.Seconds(), "");
}

std::string GameController::PriceText(float dollars) { return PriceText(Strings::FromFloat(dollars)); }

std::string GameController::PriceText(std::string_view amount) { return "$" + std::string(amount); }

std::string GameController::ShowBigInteger(const BigInteger& amount, bool hasDollarSymbol, bool isPercentage,
                                           bool isAdd, bool isInt) {
    const MoneyTextPair text = GameDataUtils.GetTillholdMoneyModeArray(amount, hasDollarSymbol, false, isInt);
    // The percent sign goes between the number and the unit, and a percentage never gets the plus
    // sign, whatever isAdd says.
    if (isPercentage) return text.number + "%" + text.unit;
    return (isAdd ? "+" : "") + text.number + text.unit;
}

std::string GameController::SetAssetIntroduceStr(const ChestRewaradItem& item) {
    const auto name = [&item] { return GameDataUtils.GetUnitLanguageStr(item.BuffType); };
    if (item.BuffType == "ReducePrice") return name() + " " + GameDataUtils.FormatFloat(item.BuffPower) + "%";
    if (item.BuffType == "ProfitSpeed") return name() + " x" + Strings::FromFloat(item.BuffPower);
    if (item.BuffType == "ProfitBoost") return name() + " x " + Strings::FromFloat(item.BuffPower);
    return {};
}

std::string GameController::SetPropIntroduceStr(const ChestRewaradItem& item) {
    // A duration of zero or less marks an effect without a time limit to mention.
    if (item.BuffDuration <= 0) return PropEffectText(item);
    return PropEffectText(item) + "  " + PropsText("Lasts seconds", Strings::FromFloat(item.BuffDuration));
}

std::string GameController::TimeJumpName(int64_t seconds) {
    // Picks the largest unit that divides the time exactly: 172,800 seconds are 2 days, 7,200 are
    // 2 hours, and 5,400 are 90 minutes. Seconds short of a minute are dropped.
    const auto [key, count] = seconds % kSecondsPerDay == 0 ? std::pair{"BuyTimeJump_0", seconds / kSecondsPerDay}
                              : seconds % kSecondsPerHour == 0
                                  ? std::pair{"HourTimeJump", seconds / kSecondsPerHour}
                                  : std::pair{"BuyTimeJump_MIN", seconds / kSecondsPerMinute};
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(key + PluralSuffix(count)), std::to_string(count));
}

std::string GameController::GetAdsButtonText() {
    const int misses = GameDataUtils.lackAdsNum;
    return GameDataUtils.GetUnitLanguageStr(misses == 1   ? "adsBtn_addtext_1"
                                            : misses == 2 ? "adsBtn_addtext_2"
                                                          : "adsBtn_addtext_3");
}

void GameController::GatherNumAnimation(const BigInteger& money, const Ref<Text>& label) {
    GatherNumAnimation(0, money, label);
}

void GameController::GatherNumAnimation(const BigInteger& money, const BigInteger& Amoney, const Ref<Text>& label) {
    // A target of zero leaves the label as it is.
    if (Amoney.IsZero()) return;
    const ShortAmount target = SplitUnit(Amoney);
    // The unit is the target's from the first step on: counting from 0 to "12.5K" runs from 0.0K
    // to 12.5K, after the money symbol.
    const auto show = [label, unit = target.unit](float number) {
        label->SetText(GameDataUtils.GetMoneySymbol() + Strings::Fixed(number, 1) + unit);
    };
    Tween::Value(SplitUnit(money).number, target.number, kCountUpSeconds, {label, show});
}

int GameController::getCurrentLanguageIndex() {
    const auto& codes = GameState::LanguageType;
    const auto current = std::ranges::find(codes, GameDataUtils.CurrentLanguage);
    // A language missing from the list counts as the first one.
    return current == codes.end() ? 0 : static_cast<int>(current - codes.begin());
}
