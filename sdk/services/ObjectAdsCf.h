#pragma once
// The ads configuration of one country and campaign: pacing of open ads and the flags the SDK core reads.

namespace korvel {

struct ObjectAdsCf {
    int OpenAdShowtype = 3;           // stored "cf_open_ad_type"
    int OpenAdTimeWaitShowFirst = 60; // seconds, stored "cf_open_ad_wait_first"
    int OpenAdIsShowFirstOpen = 1;    // stored "cf_open_ad_show_firstopen"
    int OpenAdDelTimeOpen = 0;        // milliseconds between resume app-open shows
    int OpenAdTimeBg = 0;             // background time handed to the plugin
    int OpenAdShowat = 1;             // stored "cf_open_ad_showat"
    int OpenAdTimeShowStart = 0;      // stored "cf_open_ad_timestart"
    int OpenadLvshow = 1;             // stored "cf_open_ad_level_show"
    int full2Flag4VN = 0;

    /// Whether the device's Vietnam flag shares a bit with this configuration's.
    [[nodiscard]] bool checkFlagVn() const;
};

} // namespace korvel
