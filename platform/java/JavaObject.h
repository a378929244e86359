#pragma once
// A reference to a Java object, by which C++ calls its methods with typed arguments and results.

#include "platform/java/JavaInstance.h"
#include "platform/java/JavaValue.h"

#include <memory>
#include <string_view>
#include <utility>

namespace korvel {

/// A reference to a Java object; an empty one is Java's null. Copies share the object, which lives while any
/// reference to it does; release() drops this one. Calls run on the caller's thread and block it. Any thread.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : m_instance(std::move(instance)) {}

    [[nodiscard]] bool isNull() const { return !m_instance; }
    explicit operator bool() const { return !isNull(); }
    /// Throws JavaException (NullPointerException) on null.
    [[nodiscard]] const std::string& className() const { return instance().className(); }

    /// An instance method by name, with typed arguments; the result is checked against R (void drops it). A Java
    /// exception, a missing method or a result of another type throws JavaException; so does a null reference.
    template <class R = void, class... A>
    R call(std::string_view method, A&&... args) const {
        const JavaValue result = callWith(method, JavaArgs{JavaValue(std::forward<A>(args))...});
        return result.as<R>(method);
    }
    /// A static method of the object's class, reached through the object.
    template <class R = void, class... A>
    R callStatic(std::string_view method, A&&... args) const {
        const JavaValue result = callStaticWith(method, JavaArgs{JavaValue(std::forward<A>(args))...});
        return result.as<R>(method);
    }

    template <class R>
    [[nodiscard]] R get(std::string_view field) const {
        return instance().field(field).template as<R>(field);
    }
    void set(std::string_view field, const JavaValue& value) const { instance().setField(field, value); }

    JavaValue callWith(std::string_view method, const JavaArgs& args) const;
    JavaValue callStaticWith(std::string_view method, const JavaArgs& args) const;

    /// Drops this reference, as releasing a Java handle does.
    void release() { m_instance.reset(); }

    /// The object itself; throws JavaException (NullPointerException) on null.
    [[nodiscard]] JavaInstance& instance() const;
    [[nodiscard]] const std::shared_ptr<JavaInstance>& shared() const { return m_instance; }
    /// The stand-in behind the reference as its own type, or nullptr when it is another.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> instanceAs() const {
        return std::dynamic_pointer_cast<T>(m_instance);
    }

    bool operator==(const JavaObject& other) const = default;

private:
    std::shared_ptr<JavaInstance> m_instance;
};

template <>
struct JavaConvert<JavaObject> {
    static JavaObject from(const JavaValue& value, std::string_view where) {
        return JavaObject(value.toInstance(where));
    }
};

} // namespace korvel
