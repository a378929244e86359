#pragma once
// The SDK services' objects of the first scene beside analytics and attribution: the HTTP runner and the analytics
// envelope. Made early, so that the event log's first requests find their runner.

#include "platform/core/Handle.h"

namespace korvel {
class Object;
}

namespace velmora {

/// Adds the services' objects under the SDK's kept root.
void addServicesObjects(korvel::Handle<korvel::Object> sdk);

} // namespace velmora
