#pragma once
// The game toggles of the remote configuration, copied into stored preferences for the game to read at its next
// start.

#include "sdk/services/RemoteValues.h"

namespace korvel {

class FIRParserOtherConfig {
public:
    static void parserInGameConfig(const RemoteText& remote);
};

/// The scalar rows of the configuration parse: each copies one remote value into its stored key, some also into a
/// live object. Shared by the SDK settings and the game toggles.
void applyScalarSettings(const RemoteText& remote, bool gameToggles);

} // namespace korvel
