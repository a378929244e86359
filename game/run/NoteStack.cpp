/*
 * Keeps the carried notes in a vector whose back is the top of the pile. A note's place follows
 * from the stack's size when it is added, so adding and removing at the top keeps the rows filled
 * in order.
 */
#include "game/run/NoteStack.h"

#include "game/run/LoadMap.h"
#include "game/run/RunRandom.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr int kNotesPerRow = 5;

glm::quat euler(float x, float y, float z) {
    return euler::toQuat({x, y, z});
}

} // namespace

void NoteStack::add(Object* anchor, float heading) {
    const int n = static_cast<int>(m_notes.size());
    const glm::quat turn =
        euler(0, heading + static_cast<float>(randomInclusive(80, 99)), static_cast<float>(randomInclusive(-5, 4)));
    Note note = LoadMap::spawnEffect("MoneyOnHand", glm::vec3(0), turn);
    // A failed spawn leaves the stack as it was.
    if (!note) return;
    if (anchor) note->setParent(*anchor, true);
    const float r1 = randomRange(-0.03f, 0.03f);
    const float r2 = randomRange(-0.03f, 0.03f);
    const float r3 = randomRange(-1.01f, -0.95f);
    // For n = 7 the row is 1 and the slot 2, so x is about -0.25 and z about -0.58 before scatter.
    note->transform().setLocalPosition({-0.19f - 0.06f * static_cast<float>(n / kNotesPerRow) + r1, r2,
                                        r3 + 0.2f * static_cast<float>(n % kNotesPerRow)});
    m_notes.push_back(note);
}

void NoteStack::removeTop(int count) {
    for (int i = 0; i < count && !m_notes.empty(); ++i) {
        LoadMap::despawn(m_notes.back());
        m_notes.pop_back();
    }
}

NoteStack::Note NoteStack::takeTop() {
    if (m_notes.empty()) return {};
    Note note = m_notes.back();
    m_notes.pop_back();
    return note;
}

} // namespace velmora
