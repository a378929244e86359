#pragma once
// One row of the missions screen: the mission's text, its progress and reward, and a claim button once it is done.

#include "platform/scene/Component.h"

#include <cstddef>
#include <vector>

namespace korvel {
class Button;
class Image;
class Text;
} // namespace korvel

namespace velmora {

class MissionPanel;
struct Mission;

class MissionItemUI final : public korvel::Component {
public:
    korvel::Handle<korvel::Image> process;
    korvel::Handle<korvel::Text> descriptionText;
    korvel::Handle<korvel::Text> processText;
    korvel::Handle<korvel::Text> textGoldReward;
    korvel::Handle<korvel::Button> claimBtn;
    korvel::Handle<MissionPanel> missionPanel;
    /// One picture per mission type, in MissionType order; the row shows its mission's.
    std::vector<korvel::Handle<korvel::Object>> pictures;

    /// Shows open mission `openIndex` of the controller.
    void Init(std::size_t openIndex, MissionPanel& _missionPanel);
    void UpdateMissionProcess();
    void Claim();

protected:
    void onCreate() override;

private:
    [[nodiscard]] Mission* mission() const;

    std::size_t m_openIndex = 0;
};

} // namespace velmora
