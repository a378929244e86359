#pragma once
// The services' process-wide state: the shared instances, the once-per-process flags and the configured addresses.
// Each service registers the reset with the process teardown when it is first set up, so that a test can start the
// app again on the same data folder.

namespace korvel {

/// Puts the services' state back as a fresh process holds it.
void resetServicesState();
/// Registers resetServicesState with the process teardown; every service calls it when it is set up.
void enlistServicesState();

} // namespace korvel
