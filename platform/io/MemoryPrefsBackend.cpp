#include "platform/io/MemoryPrefsBackend.h"

namespace korvel {

PrefsCommit MemoryPrefsBackend::commit(const PrefsBatch& batch) {
    if (!m_problem.empty()) {
        ++m_refusals;
        return {.saved = false, .problem = m_problem};
    }
    applyBatch(*m_stored, batch);
    ++m_commits;
    return {};
}

} // namespace korvel
