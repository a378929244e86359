/*
 * Runs one audio icon ad through the client, from initialisation to showing and closing. show()
 * starts initialisation if it has not succeeded, otherwise present() creates or reuses the icon
 * and either shows the ad or waits. The client's availability and close events then move
 * stateShowAd on: a first request goes 0 to 1, an available ad makes it 2, and closing returns it
 * to 0. Consent that arrives before initialisation succeeds is held in memiABTCv2String until it
 * does.
 */
#include "sdk/ads/inscene/OdeeoAd.h"

#include "platform/clients/OdeeoClient.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/inscene/AdAudioHelper.h"

#include <fmt/format.h>

namespace korvel {

// Can run repeatedly, since show() comes here whenever isInit is false. Clearing isCreateAd makes
// the next present() create the icon again.
void OdeeoAd::initialize() {
    isInit = false;
    isCreateAd = false;
    auto* client = OdeeoClient::current();
    if (!client) return;
    // Subscribed once: initialising again must not run the handlers twice.
    if (!m_initSubscribed) {
        m_initSubscribed = true;
        // The handlers are attached before client->initialize(), so a result reported during that
        // call is not lost.
        client->initSucceeded.subscribe(Owner(*this), [this] {
            Log::info("korvelsdk: adau Odeeo OnInitializationSuccess");
            isInit = true;
            if (!memiABTCv2String.empty())
                if (auto* c = OdeeoClient::current()) c->setDoNotSell(memiABTCv2String);
        });
        client->initFailed.subscribe(Owner(*this), [this](int code, const std::string& message) {
            Log::info(fmt::format("korvelsdk: adau Odeeo OnInitializationFailed={}, msg={}", code, message));
            isInit = false;
        });
    }
    client->initialize(appKey);
    Log::info("korvelsdk: adau Odeeo init");
}

// Before a successful start the text is only remembered, and a later one replaces it; the success
// handler passes it on.
void OdeeoAd::onCMPOK(const std::string& iABTCv2String) {
    auto* client = OdeeoClient::current();
    if (isInit && client) {
        client->setDoNotSell(iABTCv2String);
        memiABTCv2String.clear();
    } else {
        memiABTCv2String = iABTCv2String;
    }
}

void OdeeoAd::subscribePlacement() {
    auto* client = OdeeoClient::current();
    // The flag outlives close(), so an icon created again under the same placement does not get a
    // second set of handlers.
    if (!client || m_placementSubscribed) return;
    m_placementSubscribed = true;
    auto& events = client->callbacks(placementId);
    events.availabilityChanged.subscribe(*this, &OdeeoAd::onAvailabilityChanged);
    events.show.subscribe(Owner(*this), [this] {
        Log::info("korvelsdk: adau Odeeo AdOnShow");
        if (auto* manager = AdAudioHelper::Instance.tryGet()) manager->onShowAd(this);
    });
    events.showFailed.subscribe(Owner(*this), [](const std::string& reason, const std::string& description) {
        Log::info("korvelsdk: adau Odeeo AdOnShowFailed=" + reason + ", des=" + description);
    });
    events.close.subscribe(Owner(*this), [this](const std::string& reason) { onClose(reason); });
    events.click.subscribe(Owner(*this), [] { Log::info("korvelsdk: adau Odeeo AdOnClick"); });
    events.impression.subscribe(Owner(*this), [this](const OdeeoImpression& data) { onImpression(data); });
}

// Losing availability leaves stateShowAd alone, so a request already waiting at 1 is still served
// by the next available ad.
void OdeeoAd::onAvailabilityChanged(bool isAvailable) {
    Log::info(std::string("korvelsdk: adau Odeeo AdOnAvailabilityChanged isAvailable=") +
              std::string(boolText(isAvailable)));
    if (!isAvailable) {
        isAdOk = false;
        return;
    }
    if (stateShowAd == 1) {
        Log::info("korvelsdk: adau Odeeo AdOnAvailabilityChanged show");
        stateShowAd = 2;
        if (auto* client = OdeeoClient::current()) client->showAd(placementId);
        // This ad has just been used for the waiting request, so it must not be offered to the
        // next present() as ready.
        isAdOk = false;
    } else {
        Log::info(fmt::format("korvelsdk: adau Odeeo AdOnAvailabilityChanged change flag isok stateAdAvaiable={}",
                              stateShowAd));
        isAdOk = true;
    }
}

void OdeeoAd::onClose(const std::string& reason) {
    Log::info("korvelsdk: adau Odeeo AdOnClose=" + reason);
    // Only a shown ad goes back to idle; a request waiting at 1 survives the close.
    if (stateShowAd == 2) stateShowAd = 0;
    if (auto* manager = AdAudioHelper::Instance.tryGet()) manager->onCloseAd(this);
}

void OdeeoAd::onImpression(const OdeeoImpression& data) {
    Log::info("korvelsdk: adau Odeeo AdOnImpression AdOnImpression callback ->\n SessionID: " + data.sessionId +
              "\n PlacementType: " + data.placementType + "\n PlacementID: " + data.placementId +
              "\n Country: " + data.country + "\n PayableAmount: " + formatDouble(data.payableAmount) +
              "\n TransactionID: " + data.transactionId + "\n CustomTag: " + data.customTag);
}

// Returns null when the client is not ready: this call only starts initialisation, and the caller
// has to ask again. With a missing canvas or rectangle it returns this object but presents
// nothing.
BaseAdAudio* OdeeoAd::show(Canvas* cv, RectTransform* rectTf) {
    Log::info("korvelsdk: adau Odeeo show1");
    canvas = cv;
    rect = rectTf;
    if (!isInit || !OdeeoClient::current()) {
        initialize();
        return nullptr;
    }
    if (!cv || !rectTf) return this;
    present([&](OdeeoClient& client) { client.linkIconToRect(placementId, *cv, *rectTf); },
            "korvelsdk: adau Odeeo show create1");
    return this;
}

// Unlike the rectangle form, this stores no canvas or rectangle, and updatePos() does nothing
// unless both were stored earlier.
BaseAdAudio* OdeeoAd::show(int xOffset, int yOffset, int /*size*/) {
    Log::info("korvelsdk: adau Odeeo show2");
    if (!isInit || !OdeeoClient::current()) {
        initialize();
        return nullptr;
    }
    present([&](OdeeoClient& client) { client.setIconPosition(placementId, xOffset, yOffset); },
            "korvelsdk: adau Odeeo show create2");
    return this;
}

// Dereferences the client unchecked, so callers must first make sure that it exists, as both
// show() forms do.
void OdeeoAd::present(const std::function<void(OdeeoClient&)>& placeIcon, const char* createdLine) {
    auto& client = *OdeeoClient::current();
    if (isCreateAd) {
        placeIcon(client);
        if (isAdOk) {
            Log::info("korvelsdk: adau Odeeo show show");
            stateShowAd = 2;
            client.showAd(placementId);
        } else {
            Log::info("korvelsdk: adau Odeeo show wait");
            stateShowAd = 1;
        }
    } else {
        isCreateAd = true;
        client.createAudioIconAd(placementId);
        placeIcon(client);
        client.setProgressBarColour(placementId, Color(1, 1, 1, 1));
        client.setActionButtonTopLeft(placementId);
        // Set before subscribing, so an availability event finds the request waiting and shows the
        // ad instead of only setting isAdOk.
        stateShowAd = 1;
        subscribePlacement();
        Log::info(createdLine);
    }
    // Undoes the deactivation done by hideAds().
    object().setActive(true);
}

BaseAdAudio* OdeeoAd::updatePos(Canvas* cv, RectTransform* rectTf) {
    auto* client = OdeeoClient::current();
    // Moves the icon only if an earlier show() left a canvas and rectangle that are still alive
    // and the icon has been created.
    if (canvas.valid() && rect.valid() && isInit && isCreateAd && client && cv && rectTf) {
        canvas = cv;
        rect = rectTf;
        client->linkIconToRect(placementId, *cv, *rectTf);
    }
    return this;
}

void OdeeoAd::hideAds() {
    object().setActive(false);
    // Cancels a waiting request too: an ad that becomes available later only sets isAdOk.
    stateShowAd = 0;
}

void OdeeoAd::close() {
    if (isInit)
        if (auto* client = OdeeoClient::current()) client->removeAd(placementId);
    // The next present() must create the icon anew, as the client was told to remove it.
    isCreateAd = false;
}

void OdeeoAd::onPause(bool paused) {
    if (auto* client = OdeeoClient::current(); client && client->applicationPauseHook)
        client->applicationPauseHook(paused);
}

} // namespace korvel
