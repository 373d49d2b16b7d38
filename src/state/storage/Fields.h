#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Json.h"

/// Where some JSON came from, which decides what a bad value in it means.
class Origin {
public:
    /// A resource path. A bad value is our own mistake, and throws ResourceError.
    static Origin Table(std::string path) { return {std::move(path), false}; }
    /// A key of the preferences. A bad value is logged, and the key's text is copied to the key + ".damaged".
    static Origin Stored(std::string key) { return {std::move(key), true}; }

    void Reject(std::string_view what) const;

private:
    Origin(std::string name, bool isStored) : m_Name(std::move(name)), m_IsStored(isStored) {}

    std::string m_Name;
    bool m_IsStored;
};

/// The values that a number may take. The default leaves room for the game to count on without overflowing.
struct Range {
    double min = -1e9;
    double max = 1e9;

    /// The nearest value in range; not-a-number gives the nearest to 0.
    double Clamp(double value) const;
    bool Contains(double value) const { return value >= min && value <= max; }
};

inline constexpr Range kCount{0, 1e9};
/// A length of time in seconds.
inline constexpr Range kSeconds{0, 1e9};
/// A time index, up to the year 9999.
inline constexpr Range kTimeIndex{-2.5e11, 2.5e11};

/// Reads a record from a JSON object or writes it to one, so that a record's form is described once:
///
///     void Form(Fields& fields, RewardStatus& status) {
///         fields("b_canGet", status.b_canGet);
///         fields("b_haveGot", status.b_haveGot);
///     }
///
/// A missing key reads as 0, false or "". A number out of range is rejected and brought into range.
class Fields {
public:
    template <class Record>
    using Form = std::type_identity_t<void (*)(Fields&, Record&)>;

    /// Writes.
    Fields() = default;
    /// Reads. Both must outlive this.
    Fields(const JsonObject& source, const Origin& origin) : m_Source(&source), m_Origin(&origin) {}

    bool IsReading() const { return m_Source != nullptr; }
    /// Whether an optional key is there to be read. Always true when writing.
    bool Has(std::string_view key) const { return !m_Source || m_Source->ContainsKey(key); }
    /// Reports a value that was read but makes no sense.
    void Reject(std::string_view what) const { m_Origin->Reject(what); }

    void operator()(std::string_view key, bool& value);
    void operator()(std::string_view key, std::string& value);
    void operator()(std::string_view key, int& value, Range range = {});
    void operator()(std::string_view key, int64_t& value, Range range = kTimeIndex);
    void operator()(std::string_view key, float& value, Range range = {});
    /// Read with a float's precision.
    void operator()(std::string_view key, double& value, Range range = {});
    /// These are written as decimal text. Amount is never negative.
    void operator()(std::string_view key, BigInteger& value);
    void Amount(std::string_view key, BigInteger& value);
    void AsText(std::string_view key, int64_t& value, Range range = kTimeIndex);
    void AsText(std::string_view key, double& value, Range range = {});
    /// Only read: money in a table, as a number and a power of 1000.
    void Money(std::string_view numberKey, std::string_view unitKey, BigInteger& value);

    /// An array of records, as long as it is stored.
    template <class Record>
    void List(std::string_view key, std::vector<Record>& records, Form<Record> form);

    JsonObject TakeWritten() { return std::move(m_Written); }

private:
    double InRange(std::string_view key, double value, Range range) const;

    const JsonObject* m_Source = nullptr;
    const Origin* m_Origin = nullptr;
    JsonObject m_Written;
};

/// A big integer from its decimal text. Anything else is rejected and gives `fallback`.
BigInteger ReadBigInteger(const JsonValue& value, const Origin& origin, std::string_view what, int fallback = 0);

template <class Record>
void ReadRecord(const JsonObject& source, const Origin& origin, Record& record, Fields::Form<Record> form) {
    Fields fields(source, origin);
    form(fields, record);
}

template <class Record>
JsonObject WriteRecord(Record& record, Fields::Form<Record> form) {
    Fields fields;
    form(fields, record);
    return fields.TakeWritten();
}

/// One record for each object of the array.
template <class Record>
std::vector<Record> ReadRecords(const JsonArray& source, const Origin& origin, Fields::Form<Record> form) {
    std::vector<Record> records;
    for (const JsonValue& element : source) {
        if (!element.IsObject()) {
            origin.Reject("an element that is no object");
            continue;
        }
        Record record{};
        ReadRecord(element.AsObject(), origin, record, form);
        records.push_back(std::move(record));
    }
    return records;
}

/// Reads over a list that already holds its defaults, by position. The list keeps its length.
template <class Record>
void ReadOver(const JsonArray& source, const Origin& origin, std::vector<Record>& records, Fields::Form<Record> form) {
    for (size_t i = 0; i < records.size() && i < source.size(); ++i) {
        if (!source[i].IsObject()) {
            origin.Reject("an element that is no object");
            continue;
        }
        Record record = records[i];  // no reference can be had into a list of flags
        ReadRecord(source[i].AsObject(), origin, record, form);
        records[i] = std::move(record);
    }
}

template <class Record>
JsonArray WriteRecords(const std::vector<Record>& records, Fields::Form<Record> form) {
    JsonArray array;
    for (Record record : records) array.Add(WriteRecord(record, form));
    return array;
}

template <class Record>
void Fields::List(std::string_view key, std::vector<Record>& records, Form<Record> form) {
    if (IsReading()) {
        records = ReadRecords<Record>((*m_Source)[key].AsArray(), *m_Origin, form);
    } else {
        m_Written.Set(key, WriteRecords(records, form));
    }
}
