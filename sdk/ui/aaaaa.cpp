/*
 * Writes one fixed line to the log when the component starts.
 */
#include "sdk/ui/aaaaa.h"

#include "platform/core/Log.h"

namespace korvel {

void aaaaa::onStart() {
    Log::info("korvelsdk: aaaaaaaaaa1");
}

} // namespace korvel
