/*
 * On activation, if refreshOnEnable is set, waits delay seconds and applies the layout group when
 * it still exists.
 */
#include "sdk/ui/RefreshLayoutGroup.h"

namespace korvel {

void RefreshLayoutGroup::onActivate() {
    if (refreshOnEnable) start(refreshLater());
}

Routine RefreshLayoutGroup::refreshLater() {
    co_await seconds(delay);
    if (auto* layout = group.tryGet()) layout->apply();
}

} // namespace korvel
