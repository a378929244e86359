#pragma once
// The engine's key-value store of integers, floats and strings, as the game sees it. Main thread only.
//
// Reads come from memory. Writes change memory at once and are committed to the backend as one transaction at the end
// of the frame, so a kill never leaves half a frame on disk and nobody ever has to ask for a save. When a commit
// fails (a full or read-only disk) that is logged once, the writes stay pending, and they are tried again until they
// are saved; what was saved before is never touched by a failed commit.
//
// The running store is reached through Prefs::current(): the app makes one before the engine (so that writes made while
// the engine tears the world down are still saved when the store goes), adds it to the engine as a frame system, and
// everything else calls Prefs::current().getInt(...).

#include "platform/core/Event.h"
#include "platform/io/PrefsBackend.h"
#include "platform/scene/Engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvel {

/// The preferences of the running app: every read from memory, every frame's writes committed as one transaction.
class Prefs final : public FrameSystem {
public:
    /// While commits fail, they are tried again every this many frames.
    static constexpr int kRetryFrames = 30;

    /// Loads everything from the backend and becomes Prefs::current(). One store lives at a time.
    explicit Prefs(std::unique_ptr<PrefsBackend> backend);
    /// Commits what is pending (a last try), leaves the running engine's systems and stops being current.
    ~Prefs() override;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// The running store; throws std::logic_error when there is none.
    static Prefs& current();
    [[nodiscard]] static bool exists();

    /// Each getter answers the default when the key is absent or holds a value of another type; getInt also reads a
    /// whole real in range, and a text that parses whole as an integer (blanks and a sign allowed), as that integer.
    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    [[nodiscard]] bool hasKey(std::string_view key) const;

    /// A write replaces the value and its type.
    void setInt(std::string_view key, std::int32_t value);
    /// Counts one more: the stored int, or `defaultValue` when there is none, plus one, stopping at the largest int,
    /// so that a counter that was tampered with or ran for ever never wraps. Returns the new count.
    std::int32_t countUp(std::string_view key, std::int32_t defaultValue = 0);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Commits the pending writes now. Returns true when nothing is left pending.
    bool flush();
    /// True while writes wait for a commit (after a failed one, or before the frame ends).
    [[nodiscard]] bool hasPending() const { return !m_pending.empty(); }
    /// Raised at the first commit in the store's life that fails, and never again, so that the player can be told
    /// once that this session's progress may not be kept.
    Event<>& firstFailedSave() { return m_firstFailedSave; }
    /// Whether any commit of this store has failed: what starts listening after the first failure still learns of it.
    [[nodiscard]] bool hasFailedToSave() const { return m_everFailed; }

    /// The frame's writes commit here.
    void endFrame() override;

private:
    void set(std::string_view key, PrefValue value);
    const PrefValue* find(std::string_view key) const;

    std::unique_ptr<PrefsBackend> m_backend;
    PrefMap m_values;
    PrefsBatch m_pending;
    bool m_failing = false;
    bool m_everFailed = false;
    int m_framesToRetry = 0;
    Event<> m_firstFailedSave;
};

} // namespace korvel
