#pragma once
// The notes that the runner carries on its back, bottom first. The stack owns them: it spawns each from the level
// pool onto its anchor and gives it back to the pool when it is removed, so no other code adds to it or takes from it
// except through these operations. A handle in it may read as empty once the level that spawned it is torn down.

#include "platform/core/Handle.h"

#include <cstddef>
#include <vector>

namespace korvel {
class Object;
}

namespace velmora {

class NoteStack {
public:
    using Note = korvel::Handle<korvel::Object>;

    [[nodiscard]] std::size_t size() const { return m_notes.size(); }
    [[nodiscard]] bool empty() const { return m_notes.empty(); }
    [[nodiscard]] const Note& operator[](std::size_t index) const { return m_notes[index]; }
    [[nodiscard]] auto begin() const { return m_notes.begin(); }
    [[nodiscard]] auto end() const { return m_notes.end(); }
    [[nodiscard]] auto rbegin() const { return m_notes.rbegin(); }
    [[nodiscard]] auto rend() const { return m_notes.rend(); }

    /// Spawns one note on `anchor` (none: at the world origin), laid out in rows of five across the back and turned
    /// about the runner's heading in degrees, with a little scatter so the pile looks stacked by hand.
    void add(korvel::Object* anchor, float heading);
    /// Takes a note made elsewhere into the stack, on top.
    void adopt(Note note) { m_notes.push_back(note); }
    /// Gives up to `count` notes from the top back to the pool.
    void removeTop(int count);
    /// Hands the top note over to the caller, who then owns it; empty when the stack is.
    [[nodiscard]] Note takeTop();

private:
    std::vector<Note> m_notes;
};

} // namespace velmora
