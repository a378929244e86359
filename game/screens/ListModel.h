#pragma once
// The parts of a skin model: its five outfits, and the base and hair parts that some poses switch off.

#include "platform/scene/Component.h"

#include <vector>

namespace velmora {

class ListModel final : public korvel::Component {
public:
    std::vector<korvel::Handle<korvel::Object>> listModel;
    korvel::Handle<korvel::Object> m_BaseModel;
    korvel::Handle<korvel::Object> m_HairModel;

    void OffBaseModel(bool _isOff) {
        if (auto* base = m_BaseModel.tryGet()) base->setActive(!_isOff);
        if (auto* hair = m_HairModel.tryGet()) hair->setActive(!_isOff);
    }
};

} // namespace velmora
