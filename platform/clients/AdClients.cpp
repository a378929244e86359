/*
 * Holds the process-wide slot for each of four advertising clients and forwards placement events
 * to whichever client is installed. A placement looks its client up at the moment of the call, so
 * one that becomes active while the slot is null is not announced later by this code. The slots
 * are plain pointers without locking, which relies on main-thread use.
 */
#include "platform/clients/AdvertyClient.h"
#include "platform/clients/AudiomobClient.h"
#include "platform/clients/GadsmeClient.h"
#include "platform/clients/OdeeoClient.h"

namespace korvel {
namespace {

// Not owned: install neither deletes the old client nor keeps the new one alive, so whoever
// installs a client must clear or replace the slot before destroying it.
GadsmeClient* g_gadsme = nullptr;
AdvertyClient* g_adverty = nullptr;
OdeeoClient* g_odeeo = nullptr;
AudiomobClient* g_audiomob = nullptr;

} // namespace

GadsmeClient* GadsmeClient::current() {
    return g_gadsme;
}
void GadsmeClient::install(GadsmeClient* client) {
    g_gadsme = client;
}
AdvertyClient* AdvertyClient::current() {
    return g_adverty;
}
void AdvertyClient::install(AdvertyClient* client) {
    g_adverty = client;
}
OdeeoClient* OdeeoClient::current() {
    return g_odeeo;
}
void OdeeoClient::install(OdeeoClient* client) {
    g_odeeo = client;
}
AudiomobClient* AudiomobClient::current() {
    return g_audiomob;
}
void AudiomobClient::install(AudiomobClient* client) {
    g_audiomob = client;
}

void GadsmePlacement::interact() {
    if (auto* client = GadsmeClient::current()) client->interact(*this);
}
void GadsmePlacement::onActivate() {
    if (auto* client = GadsmeClient::current()) client->placementActive(*this);
}
void AdvertyPlacement::onActivate() {
    if (auto* client = AdvertyClient::current()) client->placementActive(*this);
}

// The switch has no default, so compilers that warn about unhandled enumerators can point out a
// missing name; a value outside the enum falls through to "Unknown".
std::string_view audiomobStatusName(AudiomobPlaybackStatus status) {
    switch (status) {
    case AudiomobPlaybackStatus::Started: return "Started";
    case AudiomobPlaybackStatus::Paused: return "Paused";
    case AudiomobPlaybackStatus::Resumed: return "Resumed";
    case AudiomobPlaybackStatus::Skipped: return "Skipped";
    case AudiomobPlaybackStatus::Stopped: return "Stopped";
    case AudiomobPlaybackStatus::Canceled: return "Canceled";
    case AudiomobPlaybackStatus::Finished: return "Finished";
    }
    return "Unknown";
}

std::string_view audiomobFailureName(AudiomobFailure failure) {
    switch (failure) {
    case AudiomobFailure::PlaybackFailed: return "PlaybackFailed";
    case AudiomobFailure::RequestFailed: return "RequestFailed";
    case AudiomobFailure::NoFill: return "NoFill";
    }
    return "Unknown";
}

} // namespace korvel
