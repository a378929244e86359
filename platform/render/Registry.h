#pragma once
// The active components of one kind, for the renderer to walk. A component joins when activated and leaves when
// deactivated or destroyed, so the list never holds a dangling pointer. Main thread only.

#include <algorithm>
#include <vector>

namespace korvel {

template <class T>
class Registry {
public:
    static void join(T& item) {
        auto& all = items();
        if (std::find(all.begin(), all.end(), &item) == all.end()) all.push_back(&item);
    }
    static void leave(T& item) {
        auto& all = items();
        all.erase(std::remove(all.begin(), all.end(), &item), all.end());
    }
    /// In the order they were activated.
    static const std::vector<T*>& all() { return items(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

} // namespace korvel
