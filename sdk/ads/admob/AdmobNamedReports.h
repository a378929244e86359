/*
 * Turns a call to a named callback into one `report` on the bridge's channel, with the kind and
 * outcome fixed by the method's name and the arguments laid out as an AdmobReport. The struct
 * holds no state and no entry depends on an earlier one, so ordering and locking are the channel's
 * concern. No entry consults admobRoutes, so a call made by name goes forward even where the code
 * table would make the listener drop it. The families follow the order of AdmobKind, and a family
 * lacks an entry where its kind has no such report.
 */
#pragma once
// The plugin's reports by name, one static entry point per kind and outcome, each a forward to the bridge's channel.
// Nothing in this build calls them, since the proxy's listener reports by kind; they are kept so that a plugin wired
// to the named callbacks still finds every one of them on the bridge.

#include "sdk/ads/admob/AdmobChannel.h"

#include <cstdint>
#include <string>

namespace korvel {

/// Mixed into a bridge that has a static `channel()`; any thread.
template <class Bridge>
struct AdmobNamedReports {
    // Static, so it is reached as a member of the bridge type without an instance and has a plain
    // function pointer type. Being a template member, its body is compiled only when used, which
    // lets the bridge derive from this struct while still incomplete; `channel()` must be
    // accessible from here by then.
    static void onOpenLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        // The report is filled by position: placement, adsId, adnet, err, then the three paid
        // fields. The `{}` in fourth place is an empty err, and the paid fields are left out, so
        // they take the report's own defaults. Reordering the fields of PluginReport would
        // silently shift the strings in every forward here.
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    // Takes the same three string types as the Loaded entry, but the third is the error text. The
    // compiler can't tell the two apart, so wiring one in place of the other builds and files an
    // error message as a network name.
    static void onOpenLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        // The empty third slot keeps err in the fourth. Without that `{}` the error text would
        // land in adnet and err would be left blank.
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // A failed show comes after a load, so there is a network to name as well as an error; this is
    // the one outcome here that fills all four strings.
    static void onOpenFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                   const std::string& err) {
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    // The OpenAd row has `shows` set, so the listener would pass this pair on too; here the named
    // call and the routing table agree.
    static void onOpenShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    // Click has no column in the code table: admobRoutes lets it through by its default case for
    // each kind, which is why every family has a click entry.
    static void onOpenClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    // The spelling `Impresstion` is part of the callable name, while the outcome it reports is the
    // ordinary Impression. A plugin that binds by name has to match it exactly, so changing it
    // breaks that binding. The families that have a FailedToShow entry use this spelling; the
    // others use `Impression`.
    static void onOpenImpresstion(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // Dismissed shares the `shows` flag with Showed in admobRoutes, so a kind has both or neither;
    // keep the pair together when adding a family.
    static void onOpenDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // The amount arrives in millionths of the currency unit: a valueMicros of 2500 with
    // currencyCode "USD" is 0.0025 dollars. It is 64-bit because a 32-bit count would run out at
    // about 2147 units.
    static void onOpenPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                           int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        // The fourth `{}` is needed even though a paid report has no error: it holds err's place
        // so that precisionType, currencyCode and valueMicros reach the fields after it. The
        // parameter written adNet fills the same third field that the other entries call adnet.
        Bridge::channel().report(AdmobKind::OpenAd, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // The forward passes the enumerator, not the plugin's number. Banner is code 0 in kAdmobCodes
    // but has enumerator value 1, and value 0 is OpenAd, so casting a plugin code to AdmobKind
    // would pick the wrong family; admobKindOfCode does the conversion.
    static void onBannerLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    // No failed-to-show entry follows in this family, in line with the Banner row, where
    // `showFail` is false. A banner's failures are reported through this one.
    static void onBannerLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Open is the banner families' word for Showed; the channel sees the same outcome as it does
    // for a full-screen ad that has been shown.
    static void onBannerOpen(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onBannerClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    // Spelled `Impression` here, unlike the open-ad entry, though both report the same outcome.
    static void onBannerImpression(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // Close is reported as Dismissed, the counterpart of Open as Showed, so a handler on the far
    // side of the channel needs no separate case for banners.
    static void onBannerClose(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // The arguments are passed on untouched: no scaling of the amount, no check of the currency
    // and no reading of precisionType. A zero or negative valueMicros would go through as it came.
    static void onBannerPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                             int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::Banner, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // `BannerCl` in the name means the Collapse kind, not Banner. The two families have matching
    // signatures, so a mix-up between them compiles and only shows as reports under the wrong
    // kind.
    static void onBannerClLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    // Files the failure under Collapse, so a collapse load that fails is kept apart from a plain
    // banner failure even when both use the same placement.
    static void onBannerClLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Reported as Showed, as for Banner; the Collapse row has `shows` true and `showFail` false,
    // so there is an open entry but none for a failed show.
    static void onBannerClOpen(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onBannerClClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    // Carries the three identifying strings only; any revenue for the impression comes separately
    // through the paid entry, and nothing here links the two calls.
    static void onBannerClImpression(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // Nothing checks that an open came first, so a close without one is still forwarded as
    // Dismissed.
    static void onBannerClClose(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // Same layout as the other paid entries, with Collapse as the kind, so revenue is attributed
    // apart from Banner's.
    static void onBannerClPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                               int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::Collapse, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // Rect is plugin code 2 and enumerator value 3. Code 2 taken as an enumerator would be
    // Collapse, the family just above.
    static void onBannerRectLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    // The network stays empty because the signature has none to give; a consumer of Rect failures
    // can't expect adnet to be filled.
    static void onBannerRectLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Open maps to Showed here as well, and the Rect row's `shows` flag would let the listener
    // pass it.
    static void onBannerRectOpen(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onBannerRectClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    // Impression and Showed are separate outcomes, and this entry does not stand in for the open
    // one: each sends its own report.
    static void onBannerRectImpression(const std::string& placement, const std::string& adsId,
                                       const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // Maps to Dismissed, so a change to how dismissals are handled behind the channel also affects
    // rect banners.
    static void onBannerRectClose(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // precisionType and valueMicros are both integers with the currency string between them, so
    // swapping either with its neighbour fails to compile; the three leading strings have no such
    // protection.
    static void onBannerRectPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                                 int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::Rect, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // BNNT in the name is the BnNt kind, plugin code 10. As an enumerator, 10 would be RwInter, a
    // rewarded kind, which shows why the code must go through admobKindOfCode.
    static void onBNNTLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    // An empty err is forwarded like any other, so the outcome, not the text, is what marks this
    // as a failure.
    static void onBNNTLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Follows the banner wording, Open for Showed, although the kind sits outside the three
    // `onBanner` families.
    static void onBNNTOpen(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onBNNTClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onBNNTImpression(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // The last of the four families that use Close for Dismissed; the later ones that report it
    // use Dismissed in the name too.
    static void onBNNTClose(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // Paid has no column in the code table, so admobRoutes returns true for it whatever the kind,
    // and every family has a paid entry.
    static void onBNNTPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                           int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::BnNt, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // NtCl stands for the NativeCl kind, plugin code 6. From here on Open and Close give way to
    // Showed and Dismissed in the method names.
    static void onNtClLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onNtClLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // The NativeCl row has `showFail` false, so admobRoutes(NativeCl, FailedToShow) is false and
    // the listener would drop this report. Called by name it still reaches the channel, so a
    // consumer should be ready for the pair.
    static void onNtClFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                   const std::string& err) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    // Unlike the failed show above, this one agrees with the table: NativeCl has `shows` true.
    static void onNtClShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onNtClClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    // Uses the `Impresstion` spelling, as in the open-ad family, and forwards the plain Impression
    // outcome.
    static void onNtClImpresstion(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    static void onNtClDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // Each call makes one report: amounts are not added up here, so two calls of 1500 micros reach
    // the channel as two reports of 1500, not one of 3000.
    static void onNtClPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                           int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::NativeCl, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // RectNT is the RectNt kind, plugin code 13. Enumerator values stop at 12, so that code used
    // directly as an index would fall just past the end of kAdmobCodes.
    static void onRectNTLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RectNt, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    // The only failure entry for this kind, since its row has `showFail` false.
    static void onRectNTLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::RectNt, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // The family goes from load straight to click and impression: the RectNt row has `shows`
    // false, so there is no showed or dismissed entry. Code that waits for a Showed before it
    // counts clicks would never count these.
    static void onRectNTClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RectNt, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    // With no Showed report for RectNt, this is the nearest sign that the ad was displayed.
    static void onRectNTImpression(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RectNt, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    static void onRectNTPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                             int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::RectNt, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // NtFull is plugin code 3 and enumerator value 7, while 7 is also the plugin's code for
    // OpenAd; the two numberings overlap and must not be mixed.
    static void onNtFullLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onNtFullLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Here the table agrees with the named entry: NtFull has `showFail` true, so the listener
    // passes show failures too.
    static void onNtFullFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                     const std::string& err) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onNtFullShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onNtFullClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onNtFullImpresstion(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // A show that failed is reported through FailedToShow; nothing here adds a Dismissed after it,
    // so code that waits for the end of a show must handle both.
    static void onNtFullDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    static void onNtFullPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                             int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::NtFull, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // NtIcFull is plugin code 30, far from its enumerator value of 8; the codes are sparse, so
    // admobKindOfCode searches the rows instead of indexing by code.
    static void onNtIcFullLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onNtIcFullLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Differs from the NtFull entry only in the kind it passes, and the signatures match, so check
    // the enumerator when copying between the two families.
    static void onNtIcFullFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                       const std::string& err) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onNtIcFullShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onNtIcFullClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onNtIcFullImpresstion(const std::string& placement, const std::string& adsId,
                                      const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    static void onNtIcFullDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // The currency code travels with each amount, so reports in different currencies can't be
    // summed on valueMicros alone.
    static void onNtIcFullPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                               int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::NtIcFull, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // Full is its own kind, plugin code 4, and not a shared parent of the later `onFullRw`
    // entries, which report RwInter and RwRw.
    static void onFullLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onFullLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Takes adnet before err, while the load failure takes err third; the argument order has to
    // change when moving a call from one to the other.
    static void onFullFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                   const std::string& err) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onFullShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onFullClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onFullImpresstion(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // Full has no reward entry, matching `reward` false in its row, so the dismissal is the last
    // show event this family can report.
    static void onFullDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    static void onFullPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                           int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::Full, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // The name starts with `onFull`, but the kind is RwInter: plugin code 11, enumerator value 10.
    // It is the first family with a reward entry.
    static void onFullRwInterLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onFullRwInterLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // Only reports the failure; whether a reward is then withheld or given is left to whatever
    // receives it.
    static void onFullRwInterFailedToShow(const std::string& placement, const std::string& adsId,
                                          const std::string& adnet, const std::string& err) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onFullRwInterShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onFullRwInterClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onFullRwInterImpresstion(const std::string& placement, const std::string& adsId,
                                         const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    // Reward and Dismissed are independent reports, and nothing here fixes which comes first, so a
    // consumer should not treat a dismissal as proof that no reward will follow.
    static void onFullRwInterDismissed(const std::string& placement, const std::string& adsId,
                                       const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // Carries no amount or reward type: the report has the same three strings as a plain outcome,
    // and the Reward value alone says that one was earned. Repeated calls are not merged, so each
    // sends another Reward.
    static void onFullRwInterReward(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Reward, {placement, adsId, adnet, {}});
    }
    static void onFullRwInterPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                                  int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::RwInter, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // RwRw differs from RwInter by a few letters in the name and matches it in signatures and
    // routing flags, so only the enumerator keeps the two apart. Its code is 12, which as an
    // enumerator would be Gift.
    static void onFullRwRwLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onFullRwRwLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    // All three rewarded kinds have `showFail` true, so the listener and the named entry both
    // deliver this outcome.
    static void onFullRwRwFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                       const std::string& err) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onFullRwRwShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onFullRwRwClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onFullRwRwImpresstion(const std::string& placement, const std::string& adsId,
                                      const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    static void onFullRwRwDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // The RwRw row has `reward` true, so admobRoutes would pass this pair; for a kind such as Full
    // it returns false and no named entry exists.
    static void onFullRwRwReward(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Reward, {placement, adsId, adnet, {}});
    }
    // Paid concerns ad revenue and is separate from Reward, so neither report implies the other.
    static void onFullRwRwPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                               int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::RwRw, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
    // Gift is the last enumerator, value 12, and so the last of the 13 rows in kAdmobCodes. A kind
    // added after it needs a row at the same position, because admobCodeRow indexes by enumerator,
    // and a larger kAdmobKinds, besides a family here.
    static void onGiftLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onGiftLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    static void onGiftFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                   const std::string& err) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onGiftShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onGiftClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onGiftImpresstion(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    static void onGiftDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    // Gift is the third and last kind whose row sets `reward`, so this completes the reward
    // entries.
    static void onGiftReward(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Reward, {placement, adsId, adnet, {}});
    }
    // Fills every report field except err, as the other paid entries do; a field added to
    // PluginReport before valueMicros would have to be added to all of them.
    static void onGiftPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                           int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        Bridge::channel().report(AdmobKind::Gift, AdmobOutcome::Paid,
                                 {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }
};

} // namespace korvel
