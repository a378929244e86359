#pragma once
// A Java class by name: its static methods and fields, and construction of its objects.

#include "platform/java/JavaObject.h"
#include "platform/java/JavaRuntime.h"
#include "platform/java/JavaValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace korvel {

/// A Java class of the running JavaRuntime, found by its fully qualified name. Calls run on the caller's thread and
/// block it; a Java exception, a missing method or field, or a result of another type throws JavaException.
/// Any thread.
class JavaClass {
public:
    /// Throws JavaException (ClassNotFoundException) when no such class is registered.
    explicit JavaClass(std::string_view name);

    [[nodiscard]] const std::string& name() const;

    /// A static method by name with typed arguments; the result is checked against R (void drops it).
    template <class R = void, class... A>
    R callStatic(std::string_view method, A&&... args) const {
        const JavaValue result = callStaticWith(method, JavaArgs{JavaValue(std::forward<A>(args))...});
        return result.as<R>(method);
    }
    JavaValue callStaticWith(std::string_view method, const JavaArgs& args) const;

    template <class R>
    [[nodiscard]] R getStatic(std::string_view field) const {
        return staticField(field).as<R>(field);
    }
    [[nodiscard]] JavaValue staticField(std::string_view field) const;
    /// Throws JavaException (IllegalArgumentException) when the value's type is not the field's.
    void setStatic(std::string_view field, const JavaValue& value) const;

    /// A new object of the class, made by the constructor that takes these arguments.
    template <class... A>
    JavaObject newObject(A&&... args) const {
        return newObjectWith(JavaArgs{JavaValue(std::forward<A>(args))...});
    }
    JavaObject newObjectWith(const JavaArgs& args) const;

private:
    [[nodiscard]] std::string where(std::string_view member) const;

    std::shared_ptr<JavaRuntime::LoadedClass> m_class;
};

} // namespace korvel
