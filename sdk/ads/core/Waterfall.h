#pragma once
// The walk over a rotation list and its fallback list that every ad kind shares: one cursor, one show order, one
// list filter.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace korvel {

/// Where a load walk stands: index, phase (0 rotation, 1 fallback) and attempts left in the phase.
struct WalkCursor {
    int idx = 0;
    int step = 0;
    int count = 0;

    /// Starts at `start` of a non-empty rotation list, else at the head of the fallback list.
    template <class T>
    void begin(const std::vector<T>& rotation, const std::vector<T>& fallback, int start) {
        if (!rotation.empty())
            *this = {start, 0, static_cast<int>(rotation.size())};
        else
            *this = {0, 1, static_cast<int>(fallback.size())};
    }

    /// The next entry of a load walk, or none when the walk has run out. An index outside its list (the cursor was
    /// sized on other lists) also ends the walk.
    template <class T>
    std::optional<T> next(const std::vector<T>& rotation, const std::vector<T>& fallback) {
        if (count <= 0) return std::nullopt;
        const int index = idx;
        const bool lastRotation = step == 0 && count == 1;
        idx = index + 1;
        --count;
        const auto& list = step == 1 ? fallback : rotation;
        if (idx >= static_cast<int>(list.size())) idx = 0;
        if (lastRotation) *this = {0, 1, static_cast<int>(fallback.size())};
        if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
        return list[static_cast<std::size_t>(index)];
    }

    /// The next entry of a banner walk: the rotation phase reads its own cursor, the fallback phase this one's
    /// index. A rotation list emptied during the walk sends it to the fallback phase.
    template <class T>
    std::optional<T> nextBanner(const std::vector<T>& rotation, const std::vector<T>& fallback, int& rotationCursor) {
        if (count < 1) return std::nullopt;
        if (step == 0 && rotation.empty()) *this = {0, 1, static_cast<int>(fallback.size())};
        if (count < 1) return std::nullopt;
        if (step == 1) {
            --count;
            if (fallback.empty()) return std::nullopt;
            int i = idx < static_cast<int>(fallback.size()) ? idx : 0;
            idx = i + 1 >= static_cast<int>(fallback.size()) ? 0 : i + 1;
            return fallback[static_cast<std::size_t>(i)];
        }
        const int size = static_cast<int>(rotation.size());
        const int i = rotationCursor >= 0 && rotationCursor < size ? rotationCursor : 0;
        rotationCursor = i + 1 >= size ? 0 : i + 1;
        if (--count == 0) *this = {0, 1, static_cast<int>(fallback.size())};
        return rotation[static_cast<std::size_t>(i)];
    }
};

/// The rotation list read from `start` (outside the list counts as 0), wrapping, each entry once, then the fallback.
template <class T>
std::vector<T> showOrder(const std::vector<T>& rotation, int start, const std::vector<T>& fallback) {
    std::vector<T> order;
    const int size = static_cast<int>(rotation.size());
    const int from = start >= 0 && start < size ? start : 0;
    for (int i = 0; i < size; ++i) order.push_back(rotation[static_cast<std::size_t>((from + i) % size)]);
    order.insert(order.end(), fallback.begin(), fallback.end());
    return order;
}

/// Advances a rotation index by one, wrapping at span.
inline void advanceRotation(int& index, int span) {
    if (span <= 0) return;
    index = index + 1 >= span ? 0 : index + 1;
}

/// Removes, in place, the step ids that keep() refuses.
inline void filterSteps(std::vector<int>& steps, const std::function<bool(int)>& keep) {
    std::erase_if(steps, [&](int id) { return !keep(id); });
}

} // namespace korvel
