/*
 * Keeps a non-owning pointer to the installed mediation client, null until install, and formats
 * load errors as "code: 5, message: text".
 */
#include "platform/clients/LevelPlayClient.h"

namespace korvel {

namespace {
LevelPlayClient* g_levelPlay = nullptr;
} // namespace

std::string LevelPlayAdError::text() const {
    return "code: " + std::to_string(errorCode) + ", message: " + errorMessage;
}

LevelPlayClient* LevelPlayClient::current() {
    return g_levelPlay;
}

void LevelPlayClient::install(LevelPlayClient* client) {
    g_levelPlay = client;
}

} // namespace korvel
