#pragma once
// Where the preferences live between runs. The store reads everything once and then hands over one batch a frame.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace korvel {

/// A stored value: the kind it was written as is part of it.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// Hashes std::string and std::string_view alike, so that a look-up needs no string of its own.
struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

/// Every stored value by key. Looks up by std::string_view without building a string.
using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

/// The writes of one frame, coalesced: first everything is cleared when clearAll is set, then each key takes its
/// last value, or is deleted when that is empty.
struct PrefsBatch {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> changes;

    [[nodiscard]] bool empty() const { return !clearAll && changes.empty(); }
};

/// What became of a commit. When it failed, the storage holds what it held before, and problem says why in words.
struct PrefsCommit {
    bool saved = true;
    std::string problem;
};

/// A place that keeps preferences: a file on disk, or memory for tests. Called on the main thread only.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    /// Everything stored. A store that cannot be read is the backend's to deal with (and log); it then answers what
    /// it could read, perhaps nothing.
    virtual PrefMap loadAll() = 0;
    /// Applies the batch as one transaction: all of it is kept, or none of it.
    virtual PrefsCommit commit(const PrefsBatch& batch) = 0;
};

} // namespace korvel
