#pragma once
// The services' process-wide state, put back as a fresh process holds it when the app is torn down, so that a test
// can start the app again on the same data folder.

namespace korvel {

void resetServicesState();

} // namespace korvel
