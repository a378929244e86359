/*
 * Plays skippable audio ads through the Audiomob client and lays the companion banner over a
 * rectangle supplied by the caller. Showing copies the layout and sends a request; the outcome
 * comes back later through the status and failure callbacks. The adRequested flag links the two
 * halves: it blocks a second request until playback starts, ends or fails. Starts are counted
 * against a cap that isShow checks, and the manager is told of starts and of early ends.
 */
#include "sdk/ads/inscene/AudiomobAd.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/inscene/AdAudioHelper.h"

namespace korvel {

void AudiomobAd::onStartAd() {
    if (auto* client = AudiomobClient::current()) {
        // Both subscriptions are kept so that onDestroy can remove exactly these two; with no
        // client at this point nothing is subscribed.
        m_status = client->playbackStatusChanged.subscribe(*this, &AudiomobAd::onStatus);
        m_failed = client->adFailed.subscribe(
            Owner(*this), [this](std::string unit, AudiomobFailure reason) { onFailed(unit, reason); });
    }
    // The counter is static and so shared by every instance; starting the provider resets it for
    // them all.
    CountShow = 0;
}

void AudiomobAd::onDestroy() {
    if (auto* client = AudiomobClient::current()) {
        client->playbackStatusChanged.unsubscribe(m_status);
        client->adFailed.unsubscribe(m_failed);
    }
}

bool AudiomobAd::isShow() {
    auto* manager = AdAudioHelper::Instance.tryGet();
    // With the fallback cap of 3, counts 0, 1 and 2 allow another ad and count 3 refuses.
    return CountShow < (manager ? manager->CfCountShowAudioMob : 3);
}

void AudiomobAd::layOut(const RectTransform& from) {
    auto* banner = mediumRectangleBanner.tryGet();
    if (!banner) return;
    banner->setAnchors(from.anchorMin(), from.anchorMax());
    banner->setPivot(from.pivot());
    banner->setAnchoredPosition(from.anchoredPosition());
    banner->setSizeDelta(from.sizeDelta());
}

void AudiomobAd::request() {
    auto* client = AudiomobClient::current();
    // Checked before the flag is raised, so a missing client does not leave a request marked as
    // pending with no callback to clear it.
    if (adRequested || !client) return;
    // Raised before the client is called, so a callback arriving during that call can clear it
    // without being overwritten afterwards.
    adRequested = true;
    client->playSkippableRectangle();
}

BaseAdAudio* AudiomobAd::show(Canvas* cv, RectTransform* rectTf) {
    Log::info("korvelsdk: adau AudiomobAd show1");
    // Both handles are replaced even when an argument is null; in that case nothing is activated
    // or requested.
    canvas = cv;
    rect = rectTf;
    if (cv && rectTf) {
        object().setActive(true);
        // The canvas scales by one fixed reference size here, so only the rectangle's layout is copied.
        layOut(*rectTf);
        request();
    }
    return this;
}

BaseAdAudio* AudiomobAd::show(int /*xOffset*/, int /*yOffset*/, int /*size*/) {
    Log::info("korvelsdk: adau AudiomobAd show2");
    object().setActive(true);
    // The offsets and size are ignored: the banner reuses the rectangle from the last canvas-based
    // show. Without one it keeps its present layout, and the ad is still requested.
    if (auto* stored = rect.tryGet()) layOut(*stored);
    request();
    return this;
}

BaseAdAudio* AudiomobAd::updatePos(Canvas* cv, RectTransform* rectTf) {
    if (cv && rectTf) {
        // Only the canvas is remembered; rect still refers to the rectangle given to show.
        canvas = cv;
        layOut(*rectTf);
    }
    return this;
}

void AudiomobAd::hideAds() {
    // Only the event system object is switched off. Playback, the pending flag and the banner are
    // not touched.
    if (auto* sys = eventSys.tryGet()) sys->setActive(false);
}

void AudiomobAd::onStatus(int /*sequence*/, AudiomobPlaybackStatus status) {
    auto* manager = AdAudioHelper::Instance.tryGet();
    switch (status) {
    case AudiomobPlaybackStatus::Started:
        adRequested = false;
        // Counted at the start of playback rather than at the request, so a failed request does
        // not use up the cap.
        ++CountShow;
        if (manager) manager->onShowAd(this);
        Log::info("korvelsdk: adau AudiomobAd pauseAudioGame");
        Log::info("korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=Started");
        return;
    case AudiomobPlaybackStatus::Skipped:
    case AudiomobPlaybackStatus::Stopped:
    case AudiomobPlaybackStatus::Canceled:
        // The three early endings share one path: a new request becomes possible and the manager
        // hears of the close.
        adRequested = false;
        Log::info("korvelsdk: adau AudiomobAd resumeAudioGame");
        if (manager) manager->onCloseAd(this);
        Log::info(status == AudiomobPlaybackStatus::Skipped
                      ? "korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=Skipped"
                  : status == AudiomobPlaybackStatus::Stopped
                      ? "korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=Stopped"
                      : "korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=Canceled");
        return;
    case AudiomobPlaybackStatus::Finished:
        // No close is reported: the time gate keeps the ad's start.
        adRequested = false;
        Log::info("korvelsdk: adau AudiomobAd resumeAudioGame");
        Log::info("korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=Finished");
        return;
    // Other statuses are only logged and leave adRequested as it is.
    default:
        Log::info("korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=" + std::string(audiomobStatusName(status)));
    }
}

void AudiomobAd::onFailed(const std::string& /*adUnit*/, AudiomobFailure reason) {
    // Cleared for every reason, so the next show can request again. The manager is not told, and
    // the count stays unchanged.
    adRequested = false;
    switch (reason) {
    case AudiomobFailure::PlaybackFailed: Log::info("korvelsdk: adau AudiomobAd OnAdFailed=PlaybackFailed"); return;
    case AudiomobFailure::RequestFailed: Log::info("korvelsdk: adau AudiomobAd OnAdFailed=RequestFailed"); return;
    default: Log::info("korvelsdk: adau AudiomobAd OnAdFailed=" + std::string(audiomobFailureName(reason)));
    }
}

} // namespace korvel
