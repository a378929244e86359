/*
 * Opens Mesa's libraries on the first call and keeps them mapped for the process; one that fails
 * to load is passed over.
 */
#include "tests/support/PinMesa.h"

#include <dlfcn.h>

namespace korvel::testing {

void pinMesa() {
    static const bool pinned = [] {
        for (const char* library :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)pinned;
}

} // namespace korvel::testing
