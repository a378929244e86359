#pragma once
// Values that cross to the Java side and back. Each C++ type maps to one Java type, so the Java method is chosen by
// name and by the types of the arguments: int is int, std::int64_t is long, bool is boolean, float and double are
// themselves, text is String, a JavaObject or JavaProxy is an object, a vector of strings is String[], nullptr is
// null. Other C++ types (unsigned, char, short, raw pointers) do not compile: say which Java type is meant.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace korvel {

class JavaInstance;
class JavaObject;
class JavaProxy;

enum class JavaType { Null, Boolean, Int, Long, Float, Double, String, Object, StringArray };

/// The Java name of a type ("int", "String", "String[]").
[[nodiscard]] std::string_view javaTypeName(JavaType type);
/// Whether values of the type are references, which null stands for.
[[nodiscard]] constexpr bool isJavaReference(JavaType type) {
    return type == JavaType::String || type == JavaType::Object || type == JavaType::StringArray;
}

template <class T>
struct JavaConvert;

/// The C++ types that hold a Java primitive, each as itself.
template <class T>
concept JavaPrimitive = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

/// One Java value. Copies share an object reference, as Java references do. Any thread.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}                                             // NOLINT
    JavaValue(bool value) : m_value(value) {}                                // NOLINT
    JavaValue(int value) : m_value(value) {}                                 // NOLINT
    JavaValue(long value) : m_value(std::int64_t(value)) {}                  // NOLINT
    JavaValue(long long value) : m_value(std::int64_t(value)) {}             // NOLINT
    JavaValue(float value) : m_value(value) {}                               // NOLINT
    JavaValue(double value) : m_value(value) {}                              // NOLINT
    JavaValue(std::string value) : m_value(std::move(value)) {}              // NOLINT
    JavaValue(std::string_view value) : m_value(std::string(value)) {}       // NOLINT
    JavaValue(const char* value) : m_value(std::string(value)) {}            // NOLINT
    JavaValue(std::vector<std::string> value) : m_value(std::move(value)) {} // NOLINT
    JavaValue(const JavaObject& object);                                     // NOLINT
    /// The listener object that Java holds for this proxy.
    JavaValue(const JavaProxy& proxy); // NOLINT
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>) JavaValue(T)
    = delete;

    [[nodiscard]] JavaType type() const;
    [[nodiscard]] bool isNull() const { return type() == JavaType::Null; }

    /// The value as T, checked: a value of another Java type throws JavaException (ClassCastException) naming
    /// `where`. Null reads as "" for std::string, as std::nullopt for std::optional<std::string>, as an empty
    /// vector for String[] and as a null JavaObject.
    template <class T>
    [[nodiscard]] T as(std::string_view where = {}) const {
        return JavaConvert<T>::from(*this, where);
    }

    /// As Java would print it, for logs: null, true, 3600, 1.5, the text itself, an object's class name, [a, b].
    [[nodiscard]] std::string text() const;

    bool operator==(const JavaValue& other) const = default;

    // The checked readers behind as<T>().
    template <JavaPrimitive T>
    [[nodiscard]] T toPrimitive(std::string_view where = {}) const {
        if (const auto* value = std::get_if<T>(&m_value)) return *value;
        wrongType(JavaValue(T{}).type(), where);
    }
    [[nodiscard]] std::optional<std::string> toString(std::string_view where = {}) const;
    [[nodiscard]] std::vector<std::string> toStringArray(std::string_view where = {}) const;
    [[nodiscard]] std::shared_ptr<JavaInstance> toInstance(std::string_view where = {}) const;

private:
    [[noreturn]] void wrongType(JavaType wanted, std::string_view where) const;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, std::shared_ptr<JavaInstance>,
                 std::vector<std::string>>
        m_value;
};

template <>
struct JavaConvert<JavaValue> {
    static JavaValue from(const JavaValue& value, std::string_view) { return value; }
};
template <>
struct JavaConvert<void> {
    /// A result that the caller does not want is dropped, whatever its type.
    static void from(const JavaValue&, std::string_view) {}
};
template <JavaPrimitive T>
struct JavaConvert<T> {
    static T from(const JavaValue& value, std::string_view where) { return value.toPrimitive<T>(where); }
};
template <>
struct JavaConvert<std::string> {
    static std::string from(const JavaValue& value, std::string_view where) {
        return value.toString(where).value_or(std::string());
    }
};
template <>
struct JavaConvert<std::optional<std::string>> {
    static std::optional<std::string> from(const JavaValue& value, std::string_view where) {
        return value.toString(where);
    }
};
template <>
struct JavaConvert<std::vector<std::string>> {
    static std::vector<std::string> from(const JavaValue& value, std::string_view where) {
        return value.toStringArray(where);
    }
};

/// The arguments of one Java call, in order. Any thread.
class JavaArgs {
public:
    JavaArgs() = default;
    JavaArgs(std::initializer_list<JavaValue> values) : m_values(values) {}
    explicit JavaArgs(std::vector<JavaValue> values) : m_values(std::move(values)) {}

    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    [[nodiscard]] bool empty() const { return m_values.empty(); }
    [[nodiscard]] auto begin() const { return m_values.begin(); }
    [[nodiscard]] auto end() const { return m_values.end(); }
    /// Throws JavaException (IllegalArgumentException) when there is no such argument.
    [[nodiscard]] const JavaValue& at(std::size_t index) const;
    /// The argument at index as T, checked as JavaValue::as does.
    template <class T>
    [[nodiscard]] T get(std::size_t index) const {
        return at(index).as<T>(m_where);
    }

    /// Whether the arguments fit a Java signature: as many, each of its type, a null standing for any reference.
    [[nodiscard]] bool fits(std::span<const JavaType> signature) const;
    [[nodiscard]] bool fits(std::initializer_list<JavaType> signature) const {
        return fits(std::span(signature.begin(), signature.size()));
    }
    /// Throws JavaException (NoSuchMethodError) naming `method` when the arguments do not fit the signature.
    void require(std::string_view method, std::span<const JavaType> signature) const;
    void require(std::string_view method, std::initializer_list<JavaType> signature) const {
        require(method, std::span(signature.begin(), signature.size()));
    }
    /// "(String, int, boolean)": the types of the arguments as given.
    [[nodiscard]] std::string signature() const;
    /// Each argument's text, as JavaValue::text gives it.
    [[nodiscard]] std::vector<std::string> texts() const;

    /// Names the call in the errors of get(); set by whoever receives the arguments.
    void setWhere(std::string where) { m_where = std::move(where); }

private:
    std::vector<JavaValue> m_values;
    std::string m_where;
};

} // namespace korvel
