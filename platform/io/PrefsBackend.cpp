/*
 * Applies one batch to a map of values, clearing first so that keys written after the clear
 * survive it.
 */
#include "platform/io/PrefsBackend.h"

namespace korvel {

void applyBatch(PrefMap& values, const PrefsBatch& batch) {
    if (batch.clearAll) values.clear();
    for (const auto& [key, value] : batch.changes) {
        if (value)
            values.insert_or_assign(key, *value);
        else
            values.erase(key);
    }
}

} // namespace korvel
