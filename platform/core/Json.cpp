/*
 * Holds JSON as a tree of JsonValue nodes and converts it from and to text with nlohmann::json.
 * Reading goes from parseJson through the SAX parser into Builder, which places each value
 * directly in the tree; a callback that returns false stops the parse. Writing copies the tree
 * into an ordered library value and dumps that. Objects are vectors of members, so they keep
 * insertion order and are searched from the front; set and push turn a null into the container
 * they need.
 */
#include "platform/core/Json.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace korvel {
namespace {

using OrderedJson = nlohmann::ordered_json;

/// Builds a JsonValue straight from the reader's events, so a deep or hostile text never needs a second tree.
class Builder final : public nlohmann::json_sax<OrderedJson> {
public:
    explicit Builder(JsonValue& root) : m_root(root) {}

    bool null() override { return place(JsonValue()); }
    bool boolean(bool value) override { return place(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return place(JsonValue(std::int64_t{value})); }
    // Non-negative integers arrive here. Up to 9223372036854775807 they become Int; the next
    // number up doesn't fit in 64 signed bits and becomes a Double.
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return place(JsonValue(static_cast<double>(value)));
        return place(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return place(JsonValue(value)); }
    bool string(string_t& value) override { return place(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(JsonValue::object()); }
    // The key waits until its value starts; slot uses it at once, so keys of a nested object may
    // overwrite it.
    bool key(string_t& key) override {
        m_pendingKey = std::move(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Where the next value goes: the root, the end of the open array, or the member just named.
    JsonValue* slot(JsonValue value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        JsonValue& parent = *m_open.back();
        if (parent.kind() == JsonValue::Kind::Array) return &parent.push(std::move(value));
        // set replaces an existing member, so {"a":1,"a":2} ends with a single "a" holding 2.
        return &parent.set(m_pendingKey, std::move(value));
    }

    bool place(JsonValue value) {
        slot(std::move(value));
        return true;
    }

    bool open(JsonValue container) {
        // Checked before pushing, so kJsonMaxDepth containers may be open at once and one more
        // stops the parse.
        if (static_cast<int>(m_open.size()) >= kJsonMaxDepth) return false;
        // The container is stored in its parent while still empty and filled in place through this
        // pointer.
        m_open.push_back(slot(std::move(container)));
        return true;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    JsonValue& m_root;
    // A child is filled only while its parent takes no new element, so these pointers stay valid.
    std::vector<JsonValue*> m_open;
    std::string m_pendingKey;
};

// The dereferences below rely on the switch: each accessor is non-empty for its own kind.
OrderedJson toOrdered(const JsonValue& value) {
    switch (value.kind()) {
    case JsonValue::Kind::Null: return nullptr;
    case JsonValue::Kind::Bool: return *value.asBool();
    case JsonValue::Kind::Int: return *value.asInt64();
    // The library writes NaN and infinities as null.
    case JsonValue::Kind::Double: return *value.asDouble();
    case JsonValue::Kind::String: return *value.asString();
    case JsonValue::Kind::Array: {
        OrderedJson out = OrderedJson::array();
        for (const JsonValue& element : *value.asArray()) out.push_back(toOrdered(element));
        return out;
    }
    case JsonValue::Kind::Object: {
        OrderedJson out = OrderedJson::object();
        for (const JsonMember& member : *value.asObject()) out[member.key] = toOrdered(member.value);
        return out;
    }
    }
    return nullptr;
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : m_kind(Kind::Bool), m_bool(value) {}
// A separate int overload keeps a plain int from being ambiguous between bool, int64_t and double.
JsonValue::JsonValue(int value) : m_kind(Kind::Int), m_int(value) {}
JsonValue::JsonValue(std::int64_t value) : m_kind(Kind::Int), m_int(value) {}
JsonValue::JsonValue(double value) : m_kind(Kind::Double), m_double(value) {}
JsonValue::JsonValue(std::string value) : m_kind(Kind::String), m_string(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : m_kind(Kind::String), m_string(value) {}
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion and ranks before string classes.
JsonValue::JsonValue(const char* value) : m_kind(Kind::String), m_string(value) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::array() {
    JsonValue out;
    out.m_kind = Kind::Array;
    return out;
}

JsonValue JsonValue::object() {
    JsonValue out;
    out.m_kind = Kind::Object;
    return out;
}

std::optional<bool> JsonValue::asBool() const {
    if (m_kind != Kind::Bool) return std::nullopt;
    return m_bool;
}

std::optional<std::int64_t> JsonValue::asInt64() const {
    // A Double is not accepted even when whole: 3.0 gives nullopt.
    if (m_kind != Kind::Int) return std::nullopt;
    return m_int;
}

std::optional<double> JsonValue::asDouble() const {
    // Integers count as doubles too; beyond 2^53 some are rounded.
    if (m_kind == Kind::Int) return static_cast<double>(m_int);
    if (m_kind != Kind::Double) return std::nullopt;
    return m_double;
}

const std::string* JsonValue::asString() const {
    return m_kind == Kind::String ? &m_string : nullptr;
}
const std::vector<JsonValue>* JsonValue::asArray() const {
    return m_kind == Kind::Array ? &m_array : nullptr;
}
const std::vector<JsonMember>* JsonValue::asObject() const {
    return m_kind == Kind::Object ? &m_object : nullptr;
}

std::optional<int> JsonValue::toInt32() const {
    switch (m_kind) {
    case Kind::Null: return 0;
    case Kind::Bool: return m_bool ? 1 : 0;
    case Kind::Int:
        // Out-of-range integers are refused, not cut: 2147483648 gives nullopt.
        if (m_int < std::numeric_limits<int>::min() || m_int > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(m_int);
    case Kind::Double: return roundToInt(m_double);
    case Kind::String: return parseInt(m_string);
    case Kind::Array:
    case Kind::Object: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> JsonValue::toDouble() const {
    switch (m_kind) {
    case Kind::Null: return 0.0;
    case Kind::Bool: return m_bool ? 1.0 : 0.0;
    case Kind::Int:
    case Kind::Double: return asDouble();
    case Kind::String: return parseDouble(m_string);
    case Kind::Array:
    case Kind::Object: return std::nullopt;
    }
    return std::nullopt;
}

const JsonValue* JsonValue::find(std::string_view key) const {
    // The other find changes nothing, so it can serve const values; the result becomes const
    // again.
    return const_cast<JsonValue*>(this)->find(key);
}

JsonValue* JsonValue::find(std::string_view key) {
    if (m_kind != Kind::Object) return nullptr;
    const auto member =
        std::find_if(m_object.begin(), m_object.end(), [&](const JsonMember& m) { return m.key == key; });
    return member == m_object.end() ? nullptr : &member->value;
}

// Taking value by value lets it be copied from inside this same object, as the copy exists before
// m_object grows. An existing member keeps its place; a new one goes to the end. The returned
// reference lasts until m_object next grows or loses a member.
JsonValue& JsonValue::set(std::string_view key, JsonValue value) {
    if (m_kind == Kind::Null) m_kind = Kind::Object;
    if (m_kind != Kind::Object) throw std::logic_error("JSON: set a member on a value that is not an object");
    if (JsonValue* existing = find(key)) return *existing = std::move(value);
    return m_object.emplace_back(JsonMember{std::string(key), std::move(value)}).value;
}

bool JsonValue::erase(std::string_view key) {
    if (m_kind != Kind::Object) return false;
    const auto member =
        std::find_if(m_object.begin(), m_object.end(), [&](const JsonMember& m) { return m.key == key; });
    if (member == m_object.end()) return false;
    // Later members move up one place, so pointers from an earlier find may no longer name the
    // same member.
    m_object.erase(member);
    return true;
}

JsonValue& JsonValue::push(JsonValue value) {
    if (m_kind == Kind::Null) m_kind = Kind::Array;
    if (m_kind != Kind::Array) throw std::logic_error("JSON: push onto a value that is not an array");
    // The reference is good until the next push, which may move the elements.
    return m_array.emplace_back(std::move(value));
}

std::size_t JsonValue::size() const {
    if (m_kind == Kind::Array) return m_array.size();
    if (m_kind == Kind::Object) return m_object.size();
    // Strings and other scalars count as 0, not by their length.
    return 0;
}

// The -1 keeps the text on one line without added blanks, and false leaves non-ASCII characters as
// UTF-8 instead of escaping them.
std::string JsonValue::dump() const {
    // Damaged UTF-8 in a text becomes U+FFFD rather than failing the whole write.
    return toOrdered(*this).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    // Kinds must match first, so Int 1 and Double 1.0 differ.
    if (a.m_kind != b.m_kind) return false;
    switch (a.m_kind) {
    case JsonValue::Kind::Null: return true;
    case JsonValue::Kind::Bool: return a.m_bool == b.m_bool;
    case JsonValue::Kind::Int: return a.m_int == b.m_int;
    case JsonValue::Kind::Double: return a.m_double == b.m_double;
    case JsonValue::Kind::String: return a.m_string == b.m_string;
    case JsonValue::Kind::Array: return a.m_array == b.m_array;
    // Compared position by position, so member order counts.
    case JsonValue::Kind::Object: return a.m_object == b.m_object;
    }
    return false;
}

std::optional<JsonValue> parseJson(std::string_view text) {
    JsonValue root;
    Builder builder(root);
    // Text after the first value also fails the parse, and a half-filled root is dropped rather
    // than returned.
    if (!OrderedJson::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return root;
}

} // namespace korvel
