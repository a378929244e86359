/*
 * Keeps preferences in two places: m_values, which answers reads, and m_pending, the batch still
 * to be committed. A write goes to both, so reads see it at once and the backend gets it at the
 * next flush. endFrame flushes once a frame, or after a wait while commits fail, and the batch is
 * dropped only once the backend reports it saved.
 */
#include "platform/io/Prefs.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace korvel {
namespace {

Prefs*& installed() {
    static Prefs* prefs = nullptr;
    return prefs;
}

template <class T>
T valueOr(const PrefValue* value, T defaultValue) {
    if (const T* typed = value ? std::get_if<T>(value) : nullptr) return *typed;
    return defaultValue;
}

} // namespace

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : m_backend(std::move(backend)) {
    // Checked before anything is loaded or installed; a throwing constructor runs no destructor,
    // so the first store stays current.
    if (installed()) throw std::logic_error("a second Prefs while one runs");
    m_values = m_backend->loadAll();
    installed() = this;
}

Prefs::~Prefs() {
    // The engine may be gone already, since the store is made before it and can outlive it.
    if (Engine::exists()) Engine::current().removeSystem(*this);
    flush();
    installed() = nullptr;
}

Prefs& Prefs::current() {
    if (!installed()) throw std::logic_error("no preferences store is running");
    return *installed();
}

bool Prefs::exists() {
    return installed() != nullptr;
}

const PrefValue* Prefs::find(std::string_view key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// An integer that another writer stored as a whole real, or as text, is still that integer: counting it as absent
// would show a default and then overwrite the player's value with it.
std::int32_t Prefs::getInt(std::string_view key, std::int32_t defaultValue) const {
    const PrefValue* value = find(key);
    if (const auto* real = value ? std::get_if<float>(value) : nullptr) {
        // Both limits are exact floats; every float in between that is whole is an int32.
        constexpr float kBelowLowest = -2147483904.0f;
        constexpr float kAboveHighest = 2147483648.0f;
        // Both limits are exclusive, because casting a real outside the int32 range is undefined.
        // 3.0f gives 3; 3.5f, an infinity or NaN gives the default.
        if (std::isfinite(*real) && std::trunc(*real) == *real && *real > kBelowLowest && *real < kAboveHighest)
            return static_cast<std::int32_t>(*real);
        return defaultValue;
    }
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr)
        return parseInt(*text).value_or(defaultValue);
    return valueOr(value, defaultValue);
}

std::int32_t Prefs::countUp(std::string_view key, std::int32_t defaultValue) {
    const std::int32_t now = getInt(key, defaultValue);
    // Tested before adding because signed overflow is undefined: 2147483647 stays as it is. An
    // absent key with default 5 stores 6.
    const std::int32_t next = now < std::numeric_limits<std::int32_t>::max() ? now + 1 : now;
    setInt(key, next);
    return next;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    return valueOr(find(key), defaultValue);
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = find(key);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
    return std::string(defaultValue);
}

bool Prefs::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void Prefs::set(std::string_view key, PrefValue value) {
    if (const auto it = m_values.find(key); it != m_values.end())
        it->second = value;
    else
        m_values.emplace(std::string(key), value);
    // One entry per key, so of ten writes in a frame only the last is committed. The move must
    // come after m_values has taken its copy.
    m_pending.changes.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Prefs::deleteKey(std::string_view key) {
    if (const auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
    // The empty optional replaces any earlier write of this frame. Merely dropping that entry
    // would leave the backend's old value to return at the next start.
    m_pending.changes.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::deleteAll() {
    m_values.clear();
    // The backend clears first and then applies changes, so writes kept from before would bring
    // their keys back.
    m_pending.changes.clear();
    m_pending.clearAll = true;
}

bool Prefs::flush() {
    if (m_pending.empty()) return true;
    const PrefsCommit result = m_backend->commit(m_pending);
    if (result.saved) {
        m_pending = {};
        if (m_failing) Log::info("Preferences are saved again.");
        m_failing = false;
        return true;
    }
    // Once per outage: a full disk would otherwise write the same line sixty times a second.
    if (!m_failing)
        Log::error("Preferences could not be saved ({}); they are kept in memory and saved once that is mended.",
                   result.problem);
    m_failing = true;
    m_framesToRetry = kRetryFrames;
    if (!m_everFailed) {
        // Set before the event is raised, so that a listener asking hasFailedToSave gets true.
        m_everFailed = true;
        m_firstFailedSave.raise();
    }
    return false;
}

void Prefs::endFrame() {
    // A failure sets the counter to 30: the next 29 calls return here and the 30th tries again. A
    // direct flush does not wait.
    if (m_failing && --m_framesToRetry > 0) return;
    flush();
}

} // namespace korvel
