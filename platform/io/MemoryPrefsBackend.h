#pragma once
// Preferences held in memory, for tests: it can be told to fail as a full disk would.

#include "platform/io/PrefsBackend.h"

#include <memory>

namespace korvel {

/// A backend whose storage is a map. Backends made on the same storage play the same file across a restart.
class MemoryPrefsBackend final : public PrefsBackend {
public:
    MemoryPrefsBackend() : m_stored(std::make_shared<PrefMap>()) {}
    explicit MemoryPrefsBackend(std::shared_ptr<PrefMap> storage) : m_stored(std::move(storage)) {}

    PrefMap loadAll() override { return *m_stored; }
    PrefsCommit commit(const PrefsBatch& batch) override;

    /// While failing, every commit is refused with this problem and the storage stays as it is.
    void failWith(std::string problem) { m_problem = std::move(problem); }
    void recover() { m_problem.clear(); }

    [[nodiscard]] const PrefMap& stored() const { return *m_stored; }
    [[nodiscard]] int commits() const { return m_commits; }
    [[nodiscard]] int refusals() const { return m_refusals; }

private:
    std::shared_ptr<PrefMap> m_stored;
    std::string m_problem;
    int m_commits = 0;
    int m_refusals = 0;
};

} // namespace korvel
