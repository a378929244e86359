#pragma once
// Failures of the Java side, as C++ exceptions. The text reads as the Java exception would: its class, then the
// message ("java.lang.ClassNotFoundException: korvel.plugin.util.GameUtil").

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel {

/// A Java exception that reached C++: a missing class, method or field, a wrong type, or a failure in the plugin.
class JavaException : public std::runtime_error {
public:
    static constexpr std::string_view kClassNotFound = "java.lang.ClassNotFoundException";
    static constexpr std::string_view kNoSuchMethod = "java.lang.NoSuchMethodError";
    static constexpr std::string_view kNoSuchField = "java.lang.NoSuchFieldError";
    static constexpr std::string_view kClassCast = "java.lang.ClassCastException";
    static constexpr std::string_view kNullPointer = "java.lang.NullPointerException";
    static constexpr std::string_view kIllegalArgument = "java.lang.IllegalArgumentException";
    static constexpr std::string_view kIllegalState = "java.lang.IllegalStateException";
    static constexpr std::string_view kRuntime = "java.lang.RuntimeException";

    JavaException(std::string_view javaClass, std::string_view message);

    /// The Java exception's class, fully qualified.
    [[nodiscard]] const std::string& javaClass() const { return m_javaClass; }
    /// The message alone, without the class.
    [[nodiscard]] const std::string& javaMessage() const { return m_javaMessage; }

private:
    std::string m_javaClass;
    std::string m_javaMessage;
};

} // namespace korvel
