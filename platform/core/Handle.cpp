/*
 * Gives each tracked object a slot and a generation from one shared table, and ends its handles by
 * raising the generation.
 */
#include "platform/core/Handle.h"

#include <vector>

namespace korvel {
namespace {

// Generations start at 1 so that a zeroed handle is never alive. A freed slot keeps its bumped generation.
struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;

    static SlotTable& get() {
        static SlotTable table;
        return table;
    }
};

} // namespace

Tracked::Tracked() {
    auto& table = SlotTable::get();
    if (table.free.empty()) {
        m_slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
    } else {
        m_slot = table.free.back();
        table.free.pop_back();
    }
    m_generation = table.generations[m_slot];
}

Tracked::~Tracked() {
    retire();
    // Only the destructor frees the slot, so an object retired earlier keeps it until it is
    // destructed.
    SlotTable::get().free.push_back(m_slot);
}

bool Tracked::alive() const noexcept {
    return alive(m_slot, m_generation);
}

bool Tracked::alive(std::uint32_t slot, std::uint32_t generation) noexcept {
    const auto& generations = SlotTable::get().generations;
    return slot < generations.size() && generations[slot] == generation;
}

void Tracked::retire() noexcept {
    auto& generation = SlotTable::get().generations[m_slot];
    // A second call, such as the destructor's after an earlier retire, finds the generation
    // already raised.
    if (generation == m_generation) {
        ++generation;
        // Skips 0 on wrap-around, since an Owner reads 0 as dead.
        if (generation == 0) generation = 1;
    }
}

} // namespace korvel
