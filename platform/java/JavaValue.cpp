/*
 * Implements the checked reading, printing and matching of Java values. The type of a value is the
 * index of its variant alternative, and the readers, error texts and signature checks build on
 * that. Nothing is converted between types: a reader returns the stored alternative, gives its
 * empty result for null, or throws through wrongType().
 */
#include "platform/java/JavaValue.h"

#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

#include <fmt/core.h>

namespace korvel {
namespace {

// Indexed by the number of the JavaType, so the order must follow the enum: Object is 7, and its
// name stands at index 7.
constexpr std::string_view kTypeNames[] = {"null",   "boolean", "int",    "long",    "float",
                                           "double", "String",  "Object", "String[]"};

} // namespace

std::string_view javaTypeName(JavaType type) {
    return kTypeNames[static_cast<std::size_t>(type)];
}

// A null reference leaves the variant at its null alternative instead of storing an empty pointer,
// so isNull() holds and text() can dereference the pointer unchecked.
JavaValue::JavaValue(const JavaObject& object) {
    if (object) m_value = object.shared();
}

JavaValue::JavaValue(const JavaProxy& proxy) : JavaValue(proxy.javaObject()) {}

JavaType JavaValue::type() const {
    // The variant's alternatives are in the order of JavaType, after Null.
    return static_cast<JavaType>(m_value.index());
}

// With "load" as where, an int read as text gives "load: int cannot be read as String".
void JavaValue::wrongType(JavaType wanted, std::string_view where) const {
    const std::string what = fmt::format("{} cannot be read as {}", javaTypeName(type()), javaTypeName(wanted));
    throw JavaException(JavaException::kClassCast, where.empty() ? what : fmt::format("{}: {}", where, what));
}

// Null stays distinct from an empty string here; as<std::string>() is what merges the two. No
// return follows wrongType(), which is declared noreturn.
std::optional<std::string> JavaValue::toString(std::string_view where) const {
    if (isNull()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&m_value)) return *value;
    wrongType(JavaType::String, where);
}

std::vector<std::string> JavaValue::toStringArray(std::string_view where) const {
    if (isNull()) return {};
    if (const auto* value = std::get_if<std::vector<std::string>>(&m_value)) return *value;
    wrongType(JavaType::StringArray, where);
}

std::shared_ptr<JavaInstance> JavaValue::toInstance(std::string_view where) const {
    if (isNull()) return nullptr;
    if (const auto* value = std::get_if<std::shared_ptr<JavaInstance>>(&m_value)) return *value;
    wrongType(JavaType::Object, where);
}

// Strings are printed without quotes, so null and the text "null" look alike. An empty array gives
// "[]".
std::string JavaValue::text() const {
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool value) const { return value ? "true" : "false"; }
        std::string operator()(int value) const { return fmt::format("{}", value); }
        std::string operator()(std::int64_t value) const { return fmt::format("{}", value); }
        std::string operator()(float value) const { return fmt::format("{}", value); }
        std::string operator()(double value) const { return fmt::format("{}", value); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const std::shared_ptr<JavaInstance>& value) const { return value->className(); }
        std::string operator()(const std::vector<std::string>& value) const {
            std::string joined = "[";
            for (std::size_t i = 0; i < value.size(); ++i) joined += (i ? ", " : "") + value[i];
            return joined + "]";
        }
    };
    return std::visit(Printer{}, m_value);
}

// Indexes start at zero, so at(2) on two arguments reports "argument 2 of 2 is missing", after
// m_where when that is set.
const JavaValue& JavaArgs::at(std::size_t index) const {
    if (index >= m_values.size())
        throw JavaException(JavaException::kIllegalArgument,
                            fmt::format("{}{}argument {} of {} is missing", m_where, m_where.empty() ? "" : ": ", index,
                                        m_values.size()));
    return m_values[index];
}

// Types must match exactly: an int does not fit long, and null fits String but not int. The sizes
// are compared first so that wanted cannot run past the signature.
bool JavaArgs::fits(std::span<const JavaType> signature) const {
    if (signature.size() != m_values.size()) return false;
    auto wanted = signature.begin();
    for (const auto& value : m_values) {
        const bool fitsOne = value.type() == *wanted || (value.isNull() && isJavaReference(*wanted));
        if (!fitsOne) return false;
        ++wanted;
    }
    return true;
}

void JavaArgs::require(std::string_view method, std::span<const JavaType> signature) const {
    if (fits(signature)) return;
    std::string wanted = "(";
    // The opening parenthesis makes the size 1, so a larger size means that a type was already
    // added and a comma is due. The closing one comes from the message format.
    for (auto type : signature) wanted += fmt::format("{}{}", wanted.size() > 1 ? ", " : "", javaTypeName(type));
    throw JavaException(JavaException::kNoSuchMethod,
                        fmt::format("no method {}{}) for the arguments {}", method, wanted, this->signature()));
}

// A null argument appears as "null", since its intended type is unknown; no arguments give "()".
std::string JavaArgs::signature() const {
    std::string text = "(";
    for (std::size_t i = 0; i < m_values.size(); ++i)
        text += fmt::format("{}{}", i ? ", " : "", javaTypeName(m_values[i].type()));
    return text + ")";
}

std::vector<std::string> JavaArgs::texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_values.size());
    for (const auto& value : m_values) texts.push_back(value.text());
    return texts;
}

} // namespace korvel
