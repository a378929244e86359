#pragma once
// How a stand-in describes the Java class it plays, to register it with the JavaRuntime by name.

#include "platform/java/JavaInstance.h"
#include "platform/java/JavaValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace korvel {

/// One Java class: how it is constructed, its static methods and its static fields with their first values. The
/// functions may be called on any thread.
struct JavaClassDefinition {
    using Constructor = std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs&)>;

    /// Fully qualified, as "korvel.plugin.util.GameUtil".
    std::string name;
    /// Empty when the class has no public constructor.
    Constructor construct;
    std::map<std::string, StaticMethod, std::less<>> staticMethods;
    /// A field keeps the Java type of its first value (a null one takes any reference).
    std::map<std::string, JavaValue, std::less<>> staticFields;
};

} // namespace korvel
