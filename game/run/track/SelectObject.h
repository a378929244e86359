#pragma once
// A labelled choice door of the track. Which choice it stands for is data of its template; the level builder writes
// the label.

#include "platform/scene/Component.h"

#include <string>

namespace korvel {
class Text;
}

namespace velmora {

class SelectObject final : public korvel::Component {
public:
    enum class NameObject {
        Book = 0,
        Makeup = 1,
        Ring = 2,
        University = 3,
        Work = 4,
        Bill = 5,
        Casino = 6,
        Cigarette = 7,
        Game = 8,
        Party = 9,
        Playstation = 10,
        Shopping = 11,
        Television = 12,
        Wine = 13,
        Virus = 14,
        Vaccine = 15,
        Exercise = 16,
        BitCoin = 17,
        Saving = 18,
        PoorGirl = 19,
        PoorMan = 20,
        RichGirl = 21,
        RichMan = 22,
    };

    NameObject nameObject = NameObject::Book;
    /// The label drawn over the door; may be unset.
    korvel::Handle<korvel::Text> text;
    /// What the label says.
    std::string m_Text;

    void SetText(std::string label);
};

} // namespace velmora
