#pragma once
// The new-version popup: the store or a link behind its update button; a forced update (status 2) has no close
// button, and only a status-1 prompt closes on the update press.

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace korvel {

class UpdateGameController : public Component {
public:
    static constexpr std::string_view kTemplate = "Popup/PopupUpdate";

    Handle<Text> txtTitle;
    Handle<Text> txtDes;
    Handle<Object> btClose;
    int statusUpdate = 0;
    std::string gameidUpdate;
    std::string linkUpdate;
    /// The update button, bound by the template to onClickUpdate.
    Handle<Button> btUpdate;

    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                    const std::string& des);
    void onClickUpdate();
    void onclickClose();

protected:
    void onCreate() override;
};

} // namespace korvel
