#pragma once
// The one place where state that lives as long as the process says how to put itself back as a fresh process holds
// it. Each registry, cache and once-per-process flag registers its own reset at set-up or at first use; teardown()
// runs them in reverse order of registration, once, and leaves the list empty, so that the app, a test or a
// benchmark can start again on the same data folder. Main thread only.

namespace korvel {

class ProcessState {
public:
    using Reset = void (*)();

    /// Registers a reset; a reset already registered since the last teardown keeps its place.
    static void atTeardown(Reset reset);
    /// Runs every registered reset, the last registered first, and forgets them all.
    static void teardown();
    /// How many resets wait for the next teardown.
    static int pending();
};

} // namespace korvel
