#pragma once
// The Java side of one object. On a desktop the plugin's classes are played by C++ stand-ins, which derive from this.

#include "platform/java/JavaValue.h"

#include <string>
#include <string_view>

namespace korvel {

/// What stands in for one Java object: its instance methods and fields by name. Callers may be on any thread, so an
/// implementation locks what it shares. Unknown names throw, as Java's reflection would.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : m_className(std::move(className)) {}
    virtual ~JavaInstance() = default;
    JavaInstance(const JavaInstance&) = delete;
    JavaInstance& operator=(const JavaInstance&) = delete;

    /// Fully qualified, as "korvel.plugin.util.GameUtil".
    [[nodiscard]] const std::string& className() const { return m_className; }

    /// An instance method; throws JavaException (NoSuchMethodError) unless overridden.
    virtual JavaValue call(std::string_view method, const JavaArgs& args);
    /// An instance field; throws JavaException (NoSuchFieldError) unless overridden.
    [[nodiscard]] virtual JavaValue field(std::string_view name) const;
    virtual void setField(std::string_view name, const JavaValue& value);

private:
    std::string m_className;
};

} // namespace korvel
