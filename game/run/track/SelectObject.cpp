/*
 * Stores the label and passes the stored copy on to the text.
 */
#include "game/run/track/SelectObject.h"

#include "game/run/RunnerLooks.h"

namespace velmora {

void SelectObject::SetText(std::string label) {
    m_Text = std::move(label);
    looks::setText(text, m_Text);
}

} // namespace velmora
