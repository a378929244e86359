#include "sdk/core/AutoPerformanceOptimizer.h"

namespace korvel {

Handle<AutoPerformanceOptimizer> AutoPerformanceOptimizer::Instance;

void AutoPerformanceOptimizer::onCreate() {
    Instance = this;
}
void AutoPerformanceOptimizer::onStart() {}

} // namespace korvel
