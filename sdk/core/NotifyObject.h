#pragma once
// The local-notification schedule that ships with the app, and the text the plugin keeps it as.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

struct NotiData {
    int id = 0;
    int hour = 0;
    int minus = 0; // the plugin reads this spelling
    std::string repeat;
    std::string titleNoti;
    std::string msgNoti;
};

struct NotifyObject {
    int ver = 0;
    std::vector<NotiData> data;

    /// Nothing when the text is not a JSON object.
    static std::optional<NotifyObject> fromJson(std::string_view text);
    /// A compact JSON array of the records, keys in their order; the empty text for no records.
    [[nodiscard]] std::string data2String() const;
    /// The records by "HH:MM"; the first of a time wins.
    [[nodiscard]] std::vector<std::pair<std::string, NotiData>> getGroupNoti() const;
};

} // namespace korvel
