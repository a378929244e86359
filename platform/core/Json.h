#pragma once
// A small JSON document model for remote settings, server replies and stored records. Objects keep their members
// in the order they were read or added, because stored texts and request bodies are compared and hashed as written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct JsonMember;

/// One JSON value: null, a boolean, an integer, a real number, a text, an array or an ordered object.
class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Object };

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    [[nodiscard]] static JsonValue array();
    [[nodiscard]] static JsonValue object();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isNull() const { return m_kind == Kind::Null; }
    [[nodiscard]] bool isNumber() const { return m_kind == Kind::Int || m_kind == Kind::Double; }

    /// Typed reads: nullopt or null when the value is of another kind. asDouble also reads an integer.
    [[nodiscard]] std::optional<bool> asBool() const;
    [[nodiscard]] std::optional<std::int64_t> asInt64() const;
    [[nodiscard]] std::optional<double> asDouble() const;
    [[nodiscard]] const std::string* asString() const;
    [[nodiscard]] const std::vector<JsonValue>* asArray() const;
    [[nodiscard]] const std::vector<JsonMember>* asObject() const;

    /// A lenient conversion to int: null 0, false 0, true 1, an integer in range, a real number rounded half to
    /// even, a text that parses whole as an integer ("5.0" and "5x" do not). nullopt for anything else.
    [[nodiscard]] std::optional<int> toInt32() const;
    /// The same rules to a double: a text must parse whole as a number.
    [[nodiscard]] std::optional<double> toDouble() const;

    /// The member's value, or null when this is no object or has no such member.
    [[nodiscard]] const JsonValue* find(std::string_view key) const;
    [[nodiscard]] JsonValue* find(std::string_view key);
    /// Replaces the member's value where it stands, or appends the member, and returns the stored value (valid until
    /// the next member is added). Turns a null into an object first; throws std::logic_error on any other non-object.
    JsonValue& set(std::string_view key, JsonValue value);
    /// Removes the member; false when there was none.
    bool erase(std::string_view key);
    /// Appends to an array and returns the stored value (valid until the next push). Turns a null into an array
    /// first; throws std::logic_error on any other non-array.
    JsonValue& push(JsonValue value);
    /// Elements of an array or members of an object; 0 for the rest.
    [[nodiscard]] std::size_t size() const;

    /// Compact JSON text (no blanks), members in their order. Non-finite numbers are written as null.
    [[nodiscard]] std::string dump() const;

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    std::int64_t m_int = 0;
    double m_double = 0;
    std::string m_string;
    std::vector<JsonValue> m_array;
    std::vector<JsonMember> m_object;
};

struct JsonMember {
    std::string key;
    JsonValue value;

    friend bool operator==(const JsonMember& a, const JsonMember& b) = default;
};

/// Reads a whole JSON text; nullopt when it is not valid JSON, or is nested deeper than kJsonMaxDepth. When a key
/// repeats, the last value wins at the first one's place.
inline constexpr int kJsonMaxDepth = 256;
[[nodiscard]] std::optional<JsonValue> parseJson(std::string_view text);

} // namespace korvel
