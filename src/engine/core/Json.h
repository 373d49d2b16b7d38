#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// JSON documents as plain values; a copy is deep.
//
//     JsonObject save{{"level", 3}, {"name", name}, {"items", JsonArray{1, 2}}};
//     save.Set("speed", 0.1f);
//     if (const auto loaded = JsonObject::Parse(save.Dump())) {
//         level = loaded->GetInt("level");
//         for (const JsonValue& item : (*loaded)["items"].AsArray()) Use(item.AsInt());
//     }

class JsonValue;

/// A JSON array.
class JsonArray {
public:
    JsonArray();
    JsonArray(std::initializer_list<JsonValue> items);
    JsonArray(const JsonArray&);
    JsonArray(JsonArray&&) noexcept;
    JsonArray& operator=(const JsonArray&);
    JsonArray& operator=(JsonArray&&) noexcept;
    ~JsonArray();

    /// Nothing unless the whole text is one JSON array.
    static std::optional<JsonArray> Parse(std::string_view text);
    std::string Dump() const;

    void Add(JsonValue item);
    void RemoveAt(size_t index);
    /// A null value beyond the end.
    const JsonValue& operator[](size_t index) const;
    size_t size() const;
    bool empty() const { return size() == 0; }
    const JsonValue* begin() const;
    const JsonValue* end() const;
    bool operator==(const JsonArray& other) const;

private:
    std::vector<JsonValue> m_Items;
};

/// A JSON object. It keeps its keys in the order in which they were first set.
class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonObject();
    JsonObject(std::initializer_list<Member> members);
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    /// Nothing unless the whole text is one JSON object.
    static std::optional<JsonObject> Parse(std::string_view text);
    std::string Dump() const;

    /// Adds the key or replaces its value.
    void Set(std::string_view key, JsonValue value);
    bool Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const JsonValue* Find(std::string_view key) const;
    /// A null value for a missing key, in silence, so that look-ups chain: `reply["data"]["rank"].AsInt()`.
    const JsonValue& operator[](std::string_view key) const;

    // The typed getters convert as JsonValue does. A missing key gives 0, false, "" or null: GetInt and GetFloat
    // say nothing about it, GetString logs an error, and the others log a warning.
    int GetInt(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBoolean(std::string_view key) const;
    /// "" when the value is not a string; `object[key].IsString()` tells the two apart.
    std::string GetString(std::string_view key) const;
    /// Null when the value is of another type.
    const JsonObject* GetJsonObject(std::string_view key) const;
    const JsonArray* GetJsonArray(std::string_view key) const;

    size_t size() const;
    bool empty() const { return size() == 0; }
    const Member* begin() const;
    const Member* end() const;
    /// The order of the keys does not count.
    bool operator==(const JsonObject& other) const;

private:
    friend class JsonBuilder;
    std::vector<Member> m_Members;
};

/// Any JSON value. Reading never throws: what cannot be converted gives 0, false or something empty.
class JsonValue {
public:
    JsonValue();
    JsonValue(std::nullptr_t);
    template <std::integral T>
    JsonValue(T value) : JsonValue() {
        Assign(static_cast<std::conditional_t<std::same_as<T, bool>, bool, int64_t>>(value));
    }
    /// Kept, and so written, with 7 significant digits.
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);
    JsonValue(JsonArray array);
    JsonValue(JsonObject object);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    static std::optional<JsonValue> Parse(std::string_view text);
    /// Compact JSON text.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A fraction is rounded, halves to even; a string is parsed; a number out of range saturates.
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    /// True for true, a nonzero number and the string "true" in any letter case.
    bool AsBool() const;
    /// These three give something empty for a value of another type.
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    const JsonObject& AsObject() const;
    /// A string as it is, "" for null, and anything else as its JSON text.
    std::string ToString() const;

    const JsonValue& operator[](std::string_view key) const { return AsObject()[key]; }
    bool operator==(const JsonValue& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const JsonValue& value);

private:
    friend class JsonBuilder;
    void Assign(bool value);
    void Assign(int64_t value);

    std::variant<std::monostate, bool, int64_t, double, std::string, JsonArray, JsonObject> m_Value;
};
