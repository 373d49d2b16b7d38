/*
 * Moves single values between a record's fields and a JSON object: a Fields built with a source
 * reads from it, one built without fills m_Written. The numbers it reads pass through InRange,
 * which reports a bad one to the Origin and returns it clamped. Origin::Reject throws for a table
 * but returns for saved data, so the lines after a rejection serve saved data only and have to
 * leave a usable value.
 */
#include "state/storage/Fields.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "state/GameDataUtils.h"

namespace {

/// Far more than play can reach, and few enough to keep the arithmetic quick.
constexpr size_t kMaxDigits = 100'000;
constexpr Range kMoneyUnit{0, 10'000};

}  // namespace

void Origin::Reject(std::string_view what) const {
    if (!m_IsStored) throw ResourceError(fmt::format("The table {} is malformed: {}", m_Name, what));
    Log::Error("The saved \"{}\" could not be read in full: {}", m_Name, what);
    // Copied aside because the next save under this key would overwrite it. A value that gives no
    // text leaves no copy.
    if (const std::string text = Preferences::GetString(m_Name); !text.empty()) {
        Preferences::SetString(m_Name + ".damaged", text);
    }
}

// Not-a-number is replaced first: std::clamp would hand it back unchanged, and casting it to an
// integer is undefined.
double Range::Clamp(double value) const { return std::clamp(std::isnan(value) ? 0 : value, min, max); }

BigInteger ReadBigInteger(const JsonValue& value, const Origin& origin, std::string_view what, int fallback) {
    const std::string text = value.ToString();
    // Measured before parsing, so an overlong text costs no arithmetic.
    if (text.size() <= kMaxDigits) {
        if (auto parsed = BigInteger::Parse(text)) return std::move(*parsed);
    }
    origin.Reject(fmt::format("\"{}\" is no integer", what));
    return fallback;
}

// The caller has already converted the value; the source is consulted again only to catch what is
// no number at all. Text that parses as a number passes. With the default range, a saved
// 2000000000 is reported and becomes 1000000000.
double Fields::InRange(std::string_view key, double value, Range range) const {
    const JsonValue& source = (*m_Source)[key];
    if (source.IsArray() || source.IsObject() || (source.IsString() && !Strings::ParseDouble(source.AsString()))) {
        Reject(fmt::format("\"{}\" is no number", key));
    } else if (!range.Contains(value)) {
        Reject(fmt::format("\"{}\" is out of range", key));
    }
    return range.Clamp(value);
}

void Fields::operator()(std::string_view key, bool& value) {
    if (!IsReading()) return m_Written.Set(key, value);
    value = m_Source->GetBoolean(key);
}

void Fields::operator()(std::string_view key, std::string& value) {
    if (!IsReading()) return m_Written.Set(key, value);
    value = m_Source->GetString(key);
}

void Fields::operator()(std::string_view key, int& value, Range range) {
    if (!IsReading()) return m_Written.Set(key, value);
    value = static_cast<int>(InRange(key, m_Source->GetInt(key), range));
}

void Fields::operator()(std::string_view key, int64_t& value, Range range) {
    if (!IsReading()) return m_Written.Set(key, value);
    // A double holds integers exactly up to 2^53, about 9e15, far beyond the default range.
    value = static_cast<int64_t>(InRange(key, static_cast<double>(m_Source->GetLong(key)), range));
}

void Fields::operator()(std::string_view key, float& value, Range range) {
    if (!IsReading()) return m_Written.Set(key, value);
    value = static_cast<float>(InRange(key, m_Source->GetFloat(key), range));
}

void Fields::operator()(std::string_view key, double& value, Range range) {
    if (!IsReading()) return m_Written.Set(key, value);
    value = InRange(key, m_Source->GetFloat(key), range);
}

void Fields::operator()(std::string_view key, BigInteger& value) {
    if (!IsReading()) return m_Written.Set(key, value.ToString());
    value = ReadBigInteger((*m_Source)[key], *m_Origin, key);
}

void Fields::Amount(std::string_view key, BigInteger& value) {
    (*this)(key, value);
    if (IsReading() && value.Sign() < 0) {
        Reject(fmt::format("\"{}\" is negative", key));
        value = 0;
    }
}

void Fields::AsText(std::string_view key, int64_t& value, Range range) {
    if (!IsReading()) return m_Written.Set(key, std::to_string(value));
    (*this)(key, value, range);
}

void Fields::AsText(std::string_view key, double& value, Range range) {
    if (!IsReading()) return m_Written.Set(key, Strings::FromDouble(value));
    value = InRange(key, (*m_Source)[key].AsDouble(), range);
}

// Must not be called when writing, as m_Source is null then. The unit is clamped before use, which
// bounds the size of the result.
void Fields::Money(std::string_view numberKey, std::string_view unitKey, BigInteger& value) {
    int unit = 0;
    (*this)(unitKey, unit, kMoneyUnit);
    value = GameState::getBigInteger(m_Source->GetLong(numberKey), unit);
}
