/*
 * Keeps one list of reset functions, one per singleton type in use, and runs them all between
 * scenes and at process teardown. It also shortens type names for the log.
 */
#include "game/run/Singleton.h"

#include "platform/core/ProcessState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora {

namespace {
std::vector<void (*)()>& resets() {
    // Built on first use, so a type may enlist during static initialisation.
    static std::vector<void (*)()> all;
    return all;
}
} // namespace

void Singletons::forgetForNextScene() {
    // The list is kept after the run, because each type enlists only once.
    for (auto* reset : resets()) reset();
}

void Singletons::enlist(void (*reset)()) {
    resets().push_back(reset);
}

void Singletons::enlistWithProcess() {
    korvel::ProcessState::atTeardown(&Singletons::forgetForNextScene);
}

std::string singletonTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "velmora::FT::FTBattle" becomes "FTBattle".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace velmora
