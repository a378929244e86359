#include "platform/standins/ConsentHold.h"

#include <utility>
#include <vector>

namespace korvel {
namespace {

struct Held {
    Owner owner;
    std::function<void()> show;
};

struct State {
    bool open = false;
    std::vector<Held> held;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void ConsentHold::formOpened() {
    state().open = true;
}

void ConsentHold::formAnswered() {
    State& s = state();
    s.open = false;
    // A show may ask for another; that one runs at once, after those asked before it.
    std::vector<Held> due = std::exchange(s.held, {});
    for (Held& ad : due)
        if (ad.owner.alive()) ad.show();
}

void ConsentHold::formGone() {
    State& s = state();
    s.open = false;
    s.held.clear();
}

bool ConsentHold::formOpen() {
    return state().open;
}

void ConsentHold::showWhenClear(Owner owner, std::function<void()> show) {
    State& s = state();
    if (!s.open) {
        if (owner.alive()) show();
        return;
    }
    s.held.push_back({owner, std::move(show)});
}

} // namespace korvel
