/*
 * Keeps calendar times as microseconds since 1970 and derives their fields through std::chrono's
 * calendar. Sums go through DateTime's operator+, whose clamp holds them within the years 1 to
 * 9999. The clock functions read either the system's clocks or a virtual start plus elapsed time,
 * as an atomic flag decides. UTC is the base, and local time is UTC plus the zone's offset at that
 * moment.
 */
#include "engine/core/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <ostream>

#include "engine/core/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 86'400 * kSecond;
constexpr int64_t kFirstMoment = -719'162 * kDay;      // 0001-01-01
// Day 2,932,897 is 10000-01-01, so the last moment is one microsecond before it.
constexpr int64_t kLastMoment = 2'932'897 * kDay - 1;  // the end of 9999
// This is 1e18 microseconds, about a ninth of the int64_t range, which leaves room to add several
// such spans.
constexpr double kLongestSeconds = 1e12;

/// In the order of the constructor's parameters.
constexpr std::array<std::string_view, 6> kFieldTokens = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
using Fields = std::array<int, kFieldTokens.size()>;

Fields FieldsOf(const DateTime& time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

/// The field whose token `format` starts with.
std::optional<size_t> LeadingField(std::string_view format) {
    for (size_t field = 0; field < kFieldTokens.size(); ++field) {
        // Case matters here: it tells the month's MM from the minute's mm.
        if (format.starts_with(kFieldTokens[field])) return field;
    }
    return std::nullopt;
}

chrono::sys_days DayOf(int64_t microseconds) {
    // Floors, so one microsecond before the epoch falls on 1969-12-31; truncation would put it on
    // 1970-01-01.
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(microseconds)));
}

chrono::year_month_day CalendarOf(int64_t microseconds) { return DayOf(microseconds); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through the clamp, and llround has no defined result for it.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * kSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Counts months from year 0 so that they carry: month 13 of 2024 is 24288 + 12 = 24300, which
    // divides back into 2025 and month 1. The bounds are January of year 1 and December of 9999.
    const auto months = static_cast<int>(std::clamp<int64_t>(int64_t{year} * 12 + month - 1, 12, 9999 * 12 + 11));
    const chrono::sys_days firstOfMonth = chrono::year(months / 12) / (months % 12 + 1) / 1;
    // The day and time are added to the first of the month as seconds, so they carry as well: day
    // 0 is the last day of the month before.
    m_Microseconds = firstOfMonth.time_since_epoch().count() * kDay;
    *this = AddSeconds((day - 1.0) * 86400 + hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Clamps while still in seconds, since the multiplication could overflow.
    return DateTime() + TimeSpan{std::clamp(seconds, kFirstMoment / kSecond, kLastMoment / kSecond) * kSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    // Fields that the format lacks keep the epoch's values, so "HH:mm" gives a time on 1970-01-01.
    Fields fields = FieldsOf(DateTime());
    if (text.size() != format.size()) return std::nullopt;
    for (size_t at = 0; at < format.size(); ++at) {
        if (const auto field = LeadingField(format.substr(at))) {
            const size_t width = kFieldTokens[*field].size();
            fields[*field] = Strings::ParseInt(text.substr(at, width)).value_or(0);
            at += width - 1;
        }
    }
    // Whatever was malformed or out of range reads back differently.
    const DateTime time = std::make_from_tuple<DateTime>(fields);
    // 2023-02-30 carries over to 2023-03-02, prints differently and is refused. This also checks
    // the literal characters, which the loop passes over.
    return time.ToString(format) == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString(std::string_view format) const {
    const Fields fields = FieldsOf(*this);
    std::string text;
    // The length of the text doubles as the position in the format. That holds because each token
    // yields exactly its own width, a year having at most four digits.
    while (text.size() < format.size()) {
        const std::string_view rest = format.substr(text.size());
        if (const auto field = LeadingField(rest)) {
            text += fmt::format("{:0{}}", fields[*field], kFieldTokens[*field].size());
        } else {
            text += rest.front();
        }
    }
    return text;
}

int DateTime::DaysInMonth(int year, int month) {
    const chrono::year_month_day first = CalendarOf(DateTime(year, month, 1).m_Microseconds);
    return static_cast<int>(unsigned((first.year() / first.month() / chrono::last).day()));
}

int DateTime::Year() const { return int(CalendarOf(m_Microseconds).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarOf(m_Microseconds).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarOf(m_Microseconds).day())); }
// Date() floors to midnight, so the difference is never negative, even before 1970, and the
// truncating fields of TimeSpan are right for it.
int DateTime::Hour() const { return (*this - Date()).Hours(); }
int DateTime::Minute() const { return (*this - Date()).Minutes(); }
int DateTime::Second() const { return (*this - Date()).Seconds(); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(m_Microseconds)).c_encoding()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
DateTime DateTime::Date() const {
    return DateTime() + TimeSpan{DayOf(m_Microseconds).time_since_epoch().count() * kDay};
}

int64_t DateTime::UnixSeconds() const {
    // Floors, so half a second before the epoch is second -1, not 0.
    return chrono::floor<chrono::seconds>(chrono::microseconds(m_Microseconds)).count();
}

int64_t DateTime::UnixMilliseconds() const {
    return chrono::floor<chrono::milliseconds>(chrono::microseconds(m_Microseconds)).count();
}

DateTime DateTime::AddMonths(int months) const {
    // Finds the first of the target month, then moves to the day, cut to that month's length:
    // 2024-01-31 plus one month gives 2024-02-29. The time of day is added back last.
    const DateTime first(Year() + months / 12, Month() + months % 12, 1);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + (*this - Date());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    // Limits the span and not the sum, which could overflow before it was checked. The bounds are
    // the distances to the two ends of the calendar.
    sum.m_Microseconds += std::clamp(span.microseconds, kFirstMoment - m_Microseconds, kLastMoment - m_Microseconds);
    return sum;
}

std::ostream& operator<<(std::ostream& stream, const DateTime& time) { return stream << time.ToString(); }

namespace Clock {
namespace {

template <class StandardClock>
TimeSpan Reading() {
    return {chrono::duration_cast<chrono::microseconds>(StandardClock::now().time_since_epoch()).count()};
}

std::atomic<bool> g_Virtual = false;
// The start is kept apart from the elapsed time so that Turn can move the date without moving
// Monotonic.
std::atomic<DateTime> g_VirtualStart;
std::atomic<TimeSpan> g_VirtualElapsed;
std::atomic<TimeSpan> g_VirtualZone;
std::atomic<TimeSpan> g_RealStart = Reading<chrono::steady_clock>();

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (g_Virtual) return g_VirtualZone;
    const time_t seconds = utc.UnixSeconds();
    tm local{};
    // tm_gmtoff counts seconds east of UTC, with any daylight saving at that moment. A failed
    // conversion counts as UTC.
    return localtime_r(&seconds, &local) ? TimeSpan{local.tm_gmtoff * kSecond} : TimeSpan();
}

}  // namespace

DateTime UtcNow() {
    return g_Virtual ? g_VirtualStart.load() + g_VirtualElapsed : DateTime() + Reading<chrono::system_clock>();
}

DateTime Now() { return ToLocal(UtcNow()); }
TimeSpan ZoneOffset() { return ZoneOffsetAt(UtcNow()); }
DateTime ToLocal(DateTime utc) { return utc + ZoneOffsetAt(utc); }
// The offset depends on the UTC time being sought, so a first guess reads the local time as if it
// were UTC. Where +2 hours becomes +1 at 01:00 UTC, local 01:30 first takes +1, guesses 00:30 UTC,
// finds +2 there and gives 23:30.
DateTime ToUtc(DateTime local) { return local - ZoneOffsetAt(local - ZoneOffsetAt(local)); }
TimeSpan Monotonic() { return g_Virtual ? g_VirtualElapsed.load() : Reading<chrono::steady_clock>() - g_RealStart; }

void UseReal() {
    g_RealStart = Reading<chrono::steady_clock>();
    g_Virtual = false;
}

void UseVirtual(DateTime utcStart, TimeSpan zoneOffset) {
    g_VirtualStart = utcStart;
    g_VirtualElapsed = TimeSpan();
    g_VirtualZone = zoneOffset;
    // Set last, so a thread that sees the switch from the real clock also finds the values above
    // in place.
    g_Virtual = true;
}

bool IsVirtual() { return g_Virtual; }

void Advance(TimeSpan span) {
    // A negative span counts as zero, which keeps Monotonic from going back.
    if (g_Virtual) g_VirtualElapsed = g_VirtualElapsed.load() + std::max(span, TimeSpan());
}

void Turn(TimeSpan span) { g_VirtualStart = g_VirtualStart.load() + span; }

}  // namespace Clock
