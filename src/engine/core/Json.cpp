/*
 * Turns JSON text into a tree of values and back. Parsing runs the library's event parser over a
 * JsonBuilder, which stacks the containers still open and gives up its tree only if the whole text
 * was accepted. Writing walks the tree recursively and needs the library just to quote strings.
 * Look-ups that return a reference fall back to shared empty constants when a key, an index or a
 * type does not fit, which is what lets them chain.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

using Library = nlohmann::ordered_json;

/// Builds our values from the events of the library's parser.
class JsonBuilder {
public:
    JsonValue TakeResult() { return std::move(m_Result); }

    /// The parsed text, when it is a value of type T.
    template <class T>
    static std::optional<T> ParseAs(std::string_view text) {
        // The type is checked only after a full parse: ParseAs<JsonObject>("[1]") builds an array
        // and then gives nothing.
        std::optional<JsonValue> value = JsonValue::Parse(text);
        T* typed = value ? std::get_if<T>(&value->m_Value) : nullptr;
        return typed ? std::optional<T>(std::move(*typed)) : std::nullopt;
    }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_unsigned(uint64_t value) {
        // The library reports integers without a minus sign here. Up to 9223372036854775807 they
        // stay exact as int64_t; 18446744073709551615 does not fit and becomes a double near
        // 1.8e19.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(size_t) { return Begin(JsonObject()); }
    bool start_array(size_t) { return Begin(JsonArray()); }
    bool end_object() { return End(); }
    bool end_array() { return End(); }
    bool key(std::string& key) {
        // Kept in the container and not in the builder, because a nested object brings keys of its
        // own before the value for this one is finished.
        m_Open.back().key = std::move(key);
        return true;
    }
    // Returning false makes sax_parse return false, so bad text ends as an empty optional and not
    // as an exception.
    bool parse_error(size_t, const std::string&, const std::exception&) { return false; }

private:
    /// Values are copied and destroyed recursively, so a hostile document must not nest without end.
    static constexpr size_t kMaxDepth = 100;

    // An array or object whose end has not been read yet. `key` and `positions` are used only for
    // objects.
    struct Container {
        JsonValue value;
        std::string key;
        /// Finds a repeated key without a search, which a huge object would make quadratic.
        std::unordered_map<std::string, size_t> positions;
    };

    bool Begin(JsonValue container) {
        m_Open.push_back({std::move(container)});
        // Checked after the push, so 100 open containers pass and the 101st stops the parse.
        return m_Open.size() <= kMaxDepth;
    }

    bool End() {
        // Moved out before pop_back destroys it. With the container off the stack, Add finds the
        // parent on top, or no parent for the outermost one.
        JsonValue finished = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Add(std::move(finished));
    }

    bool Add(JsonValue value) {
        if (m_Open.empty()) {
            m_Result = std::move(value);
        } else if (auto* array = std::get_if<JsonArray>(&m_Open.back().value.m_Value)) {
            array->Add(std::move(value));
        } else {
            Container& parent = m_Open.back();
            auto& members = std::get<JsonObject>(parent.value.m_Value).m_Members;
            // Maps the key to its index in `members`, unless it is there already. For
            // {"a":1,"b":2,"a":3} the third call finds index 0, so the result is a=3, b=2: the
            // first place and the last value.
            const auto [position, isNew] = parent.positions.emplace(parent.key, members.size());
            // emplace has copied the key by now, so it may be moved away.
            if (isNew) members.emplace_back(std::move(parent.key), nullptr);
            members[position->second].second = std::move(value);
        }
        return true;
    }

    // The innermost container is last. Each one moves into its parent when it ends, so the stack
    // is empty again after a complete document.
    std::vector<Container> m_Open;
    JsonValue m_Result;
};

namespace {

template <class T>
const T& Empty() {
    // One instance for each type, alive until the program exits, so a reference to it does not
    // dangle when the value that was asked goes away.
    static const T empty;
    return empty;
}

template <class T, class Variant>
const T& GetOrEmpty(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? *value : Empty<T>();
}

std::string Quoted(const std::string& text) {
    return Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

const JsonValue& FindOrWarn(const JsonObject& object, std::string_view key, std::string_view getter) {
    if (const JsonValue* value = object.Find(key)) return *value;
    Log::Warning("{} not find key:\"{}\"", getter, key);
    return Empty<JsonValue>();
}

}  // namespace

// These are defined here because JsonValue is still incomplete where the header declares
// JsonArray.
JsonArray::JsonArray() = default;
JsonArray::JsonArray(std::initializer_list<JsonValue> items) : m_Items(items) {}
JsonArray::JsonArray(const JsonArray&) = default;
JsonArray::JsonArray(JsonArray&&) noexcept = default;
JsonArray& JsonArray::operator=(JsonArray&&) noexcept = default;
JsonArray::~JsonArray() = default;

// The three copy assignments copy first, because the source may be a part of the target.
JsonArray& JsonArray::operator=(const JsonArray& other) { return *this = JsonArray(other); }
// The temporary selects the move assignment, so this does not call itself.
JsonObject& JsonObject::operator=(const JsonObject& other) { return *this = JsonObject(other); }
JsonValue& JsonValue::operator=(const JsonValue& other) { return *this = JsonValue(other); }

std::optional<JsonArray> JsonArray::Parse(std::string_view text) { return JsonBuilder::ParseAs<JsonArray>(text); }

std::string JsonArray::Dump() const {
    std::string text = "[";
    // A size above 1 means that an item already follows the bracket, so only later items get a
    // comma.
    for (const JsonValue& item : m_Items) text.append(text.size() > 1 ? "," : "").append(item.Dump());
    return text += ']';
}

// `item` is a copy of its own, so an array may add one of its own elements even if the vector
// reallocates.
void JsonArray::Add(JsonValue item) { m_Items.push_back(std::move(item)); }

void JsonArray::RemoveAt(size_t index) {
    if (index < size()) m_Items.erase(m_Items.begin() + static_cast<ptrdiff_t>(index));
}

const JsonValue& JsonArray::operator[](size_t index) const {
    return index < size() ? m_Items[index] : Empty<JsonValue>();
}

size_t JsonArray::size() const { return m_Items.size(); }
// A plain pointer into the vector: adding or removing items can invalidate it.
const JsonValue* JsonArray::begin() const { return m_Items.data(); }
const JsonValue* JsonArray::end() const { return begin() + size(); }
bool JsonArray::operator==(const JsonArray& other) const { return m_Items == other.m_Items; }

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject&) = default;
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<Member> members) {
    // Goes through Set, so a repeated key in the list keeps its first place and takes its last
    // value.
    for (const auto& [key, value] : members) Set(key, value);
}

std::optional<JsonObject> JsonObject::Parse(std::string_view text) { return JsonBuilder::ParseAs<JsonObject>(text); }

std::string JsonObject::Dump() const {
    std::string text = "{";
    for (const auto& [key, value] : m_Members) {
        text.append(text.size() > 1 ? "," : "").append(Quoted(key)).append(":").append(value.Dump());
    }
    return text += '}';
}

void JsonObject::Set(std::string_view key, JsonValue value) {
    // Replacing in place keeps the order of the keys. The search is linear, so filling an object
    // by Set costs quadratic time in its number of keys.
    if (const JsonValue* old = Find(key)) {
        *const_cast<JsonValue*>(old) = std::move(value);
    } else {
        m_Members.emplace_back(std::string(key), std::move(value));
    }
}

bool JsonObject::Remove(std::string_view key) {
    const auto member = std::ranges::find(m_Members, key, &Member::first);
    if (member == m_Members.end()) return false;
    m_Members.erase(member);
    return true;
}

// The pointer holds only until a member is added or removed, since either can move the others.
const JsonValue* JsonObject::Find(std::string_view key) const {
    const auto member = std::ranges::find(m_Members, key, &Member::first);
    return member == m_Members.end() ? nullptr : &member->second;
}

const JsonValue& JsonObject::operator[](std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? *value : Empty<JsonValue>();
}

int JsonObject::GetInt(std::string_view key) const { return (*this)[key].AsInt(); }
int64_t JsonObject::GetLong(std::string_view key) const { return FindOrWarn(*this, key, "GetLong GetInt").AsLong(); }
float JsonObject::GetFloat(std::string_view key) const { return (*this)[key].AsFloat(); }
bool JsonObject::GetBoolean(std::string_view key) const { return FindOrWarn(*this, key, "method GetBoolean").AsBool(); }

std::string JsonObject::GetString(std::string_view key) const {
    if (const JsonValue* value = Find(key)) return value->AsString();
    Log::Error("没有{}这个key", key);
    return {};
}

const JsonObject* JsonObject::GetJsonObject(std::string_view key) const {
    // A missing key gives the shared null value, which fails the type check below. A key with a
    // value of another type gives nullptr too, but without a warning.
    const JsonValue& value = FindOrWarn(*this, key, "method GetJsonObject");
    return value.IsObject() ? &value.AsObject() : nullptr;
}

const JsonArray* JsonObject::GetJsonArray(std::string_view key) const {
    const JsonValue& value = FindOrWarn(*this, key, "method GetJsonArray");
    return value.IsArray() ? &value.AsArray() : nullptr;
}

size_t JsonObject::size() const { return m_Members.size(); }
const JsonObject::Member* JsonObject::begin() const { return m_Members.data(); }
const JsonObject::Member* JsonObject::end() const { return begin() + size(); }

bool JsonObject::operator==(const JsonObject& other) const {
    // Equal sizes and one-way look-ups are enough because keys are unique, which Set and
    // JsonBuilder both ensure.
    return size() == other.size() && std::ranges::all_of(m_Members, [&other](const Member& member) {
               const JsonValue* theirs = other.Find(member.first);
               return theirs && *theirs == member.second;
           });
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
// Goes through decimal text so that 0.1f is stored as 0.1; widening it directly would store
// 0.10000000149011612.
JsonValue::JsonValue(float value) : m_Value(Strings::ParseDouble(Strings::FromFloat(value)).value_or(value)) {}
JsonValue::JsonValue(double value) : m_Value(value) {}
JsonValue::JsonValue(const char* text) : m_Value(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : m_Value(std::string(text)) {}
JsonValue::JsonValue(std::string text) : m_Value(std::move(text)) {}
JsonValue::JsonValue(JsonArray array) : m_Value(std::move(array)) {}
JsonValue::JsonValue(JsonObject object) : m_Value(std::move(object)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// The header's constructor for integral types ends in one of these two, which keeps true apart
// from 1.
void JsonValue::Assign(bool value) { m_Value = value; }
void JsonValue::Assign(int64_t value) { m_Value = value; }

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    JsonBuilder builder;
    // sax_parse also rejects anything but white space after the value, so "1 2" gives nothing.
    if (!Library::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

std::string JsonValue::Dump() const {
    if (IsObject()) return AsObject().Dump();
    if (IsArray()) return AsArray().Dump();
    if (IsString()) return Quoted(AsString());
    if (IsBool()) return AsBool() ? "true" : "false";
    // Written without a detour through double, which would round integers beyond 2^53.
    if (const auto* integer = std::get_if<int64_t>(&m_Value)) return std::to_string(*integer);
    // JSON has no infinity or not-a-number, so these are written as null.
    return IsNumber() && std::isfinite(AsDouble()) ? fmt::to_string(AsDouble()) : "null";
}

bool JsonValue::IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
bool JsonValue::IsBool() const { return std::holds_alternative<bool>(m_Value); }
bool JsonValue::IsString() const { return std::holds_alternative<std::string>(m_Value); }
bool JsonValue::IsArray() const { return std::holds_alternative<JsonArray>(m_Value); }
bool JsonValue::IsObject() const { return std::holds_alternative<JsonObject>(m_Value); }

bool JsonValue::IsNumber() const {
    return std::holds_alternative<int64_t>(m_Value) || std::holds_alternative<double>(m_Value);
}

// The double is exact for everything within the range of int; 3000000000 saturates to 2147483647.
int JsonValue::AsInt() const { return Truncate(static_cast<double>(AsLong())); }

int64_t JsonValue::AsLong() const {
    if (const auto* integer = std::get_if<int64_t>(&m_Value)) return *integer;
    if (IsString()) return Strings::ParseLong(AsString()).value_or(0);
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. Truncate then only has to
    // saturate.
    return Truncate<int64_t>(std::nearbyint(AsDouble()));
}

float JsonValue::AsFloat() const {
    using Limits = std::numeric_limits<float>;
    // Clamped first, because casting a double beyond float's range is undefined.
    return static_cast<float>(std::clamp<double>(AsDouble(), Limits::lowest(), Limits::max()));
}

double JsonValue::AsDouble() const {
    if (const auto* number = std::get_if<double>(&m_Value)) return *number;
    if (const auto* integer = std::get_if<int64_t>(&m_Value)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&m_Value)) return *flag ? 1 : 0;
    // Null, arrays and objects get here as well, with AsString's empty text.
    return Strings::ParseDouble(AsString()).value_or(0);
}

bool JsonValue::AsBool() const {
    // A string counts only by its word: "1" is false, although the number 1 is true.
    return IsString() ? Strings::ToLower(Strings::Trim(AsString())) == "true" : AsDouble() != 0;
}

const std::string& JsonValue::AsString() const { return GetOrEmpty<std::string>(m_Value); }
const JsonArray& JsonValue::AsArray() const { return GetOrEmpty<JsonArray>(m_Value); }
const JsonObject& JsonValue::AsObject() const { return GetOrEmpty<JsonObject>(m_Value); }
std::string JsonValue::ToString() const { return IsString() || IsNull() ? AsString() : Dump(); }

bool JsonValue::operator==(const JsonValue& other) const {
    // The variant calls different alternatives unequal, so 1 and 1.0 must be compared as doubles.
    // Two int64_t values are still compared exactly.
    const bool mixedNumbers = IsNumber() && other.IsNumber() && m_Value.index() != other.m_Value.index();
    return mixedNumbers ? AsDouble() == other.AsDouble() : m_Value == other.m_Value;
}

std::ostream& operator<<(std::ostream& stream, const JsonValue& value) { return stream << value.Dump(); }
