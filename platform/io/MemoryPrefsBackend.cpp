/*
 * Applies each batch to the map the storage shares, or, while a problem is set, counts a refusal
 * and returns before the map is touched.
 */
#include "platform/io/MemoryPrefsBackend.h"

namespace korvel {
namespace {

void applyBatch(PrefMap& values, const PrefsBatch& batch) {
    if (batch.clearAll) values.clear();
    for (const auto& [key, value] : batch.changes) {
        if (value)
            values.insert_or_assign(key, *value);
        else
            values.erase(key);
    }
}

} // namespace

PrefsCommit MemoryPrefsBackend::commit(const PrefsBatch& batch) {
    if (!m_problem.empty()) {
        ++m_refusals;
        return {.saved = false, .problem = m_problem};
    }
    applyBatch(*m_stored, batch);
    ++m_commits;
    // A default PrefsCommit already says saved.
    return {};
}

} // namespace korvel
