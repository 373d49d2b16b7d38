#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, to the microsecond.
struct TimeSpan {
    int64_t microseconds = 0;

    /// Saturates at about 30,000 years, so that stored data cannot overflow a sum.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalMilliseconds() const { return static_cast<double>(microseconds) / 1e3; }
    double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    /// Truncated toward zero, as are the four fields of "2 days, 03:04:05" below.
    int64_t WholeSeconds() const { return microseconds / 1'000'000; }
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    TimeSpan operator+(TimeSpan other) const { return {microseconds + other.microseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {microseconds - other.microseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar and clock, in no particular time zone. It stays within the years 1 to 9999.
class DateTime {
public:
    /// 1970-01-01 00:00:00, the epoch.
    DateTime() = default;
    /// A field beyond its range carries over: month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);

    /// In a format, yyyy MM dd HH mm ss stand for the zero-padded fields, and anything else for itself. A text that
    /// does not match, or is not a real date, gives nothing.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format = kDefaultFormat);
    std::string ToString(std::string_view format = kDefaultFormat) const;
    static int DaysInMonth(int year, int month);

    int Year() const;
    /// Months and days count from 1.
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    /// The midnight at which this day began.
    DateTime Date() const;
    /// The time since the epoch on this same clock.
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.microseconds}; }
    TimeSpan operator-(DateTime other) const { return {m_Microseconds - other.m_Microseconds}; }
    auto operator<=>(const DateTime&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const DateTime& time);

private:
    static constexpr std::string_view kDefaultFormat = "yyyy-MM-dd HH:mm:ss";

    int64_t m_Microseconds = 0;
};

/// The time of day: the machine's, or a virtual one that only moves when it is advanced. Readable from any thread.
namespace Clock {

DateTime UtcNow();
/// The local time.
DateTime Now();
/// Local time minus UTC, at this moment.
TimeSpan ZoneOffset();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);
/// The time since the clock was chosen. It never goes back, and it runs on while the game has no focus.
TimeSpan Monotonic();

void UseReal();
void UseVirtual(DateTime utcStart, TimeSpan zoneOffset = {});
bool IsVirtual();
/// Moves a virtual clock on. The real one ignores this.
void Advance(TimeSpan span);
inline void Advance(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
/// Turns a virtual clock forward or back, as its owner might: no monotonic time passes.
void Turn(TimeSpan span);

}  // namespace Clock

/// Measures the monotonic time since it was made or restarted.
class Stopwatch {
public:
    void Restart() { m_Start = Clock::Monotonic(); }
    TimeSpan Elapsed() const { return Clock::Monotonic() - m_Start; }

private:
    TimeSpan m_Start = Clock::Monotonic();
};
