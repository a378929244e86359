#pragma once
// The SDK services' objects of the first scene: analytics and remote configuration, attribution, the HTTP runner
// and the analytics envelope. Made early, so that events logged at start are not dropped.

namespace velmora {

/// Makes the services' root object, kept across scene loads.
void addServicesObjects();

} // namespace velmora
