/*
 * Holds one set of quality values for the whole program, starting at the highest level. Choosing a
 * level also overwrites the shadow switch and the render scale, so individual choices for those
 * two must be made after it.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace korvel {
namespace {

struct State {
    int level = QualitySettings::kLevels - 1;
    float renderScale = 1;
    int antiAliasing = 0;
    float shadowDistance = 40;
    bool shadows = true;
};

State& state() {
    static State current;
    return current;
}

constexpr float kLowRenderScale = 0.75f;

} // namespace

int QualitySettings::qualityLevel() {
    return state().level;
}

void QualitySettings::setQualityLevel(int level) {
    State& s = state();
    // Out-of-range levels are pulled in: 5 becomes 2 and -1 becomes 0. Shadow distance and
    // anti-aliasing keep their values.
    s.level = std::clamp(level, 0, kLevels - 1);
    s.shadows = s.level > 0;
    s.renderScale = s.level == 0 ? kLowRenderScale : 1.0f;
}

float QualitySettings::renderScale() {
    return state().renderScale;
}
void QualitySettings::setRenderScale(float scale) {
    state().renderScale = std::clamp(scale, 0.25f, 1.0f);
}
int QualitySettings::antiAliasing() {
    return state().antiAliasing;
}
void QualitySettings::setAntiAliasing(int samples) {
    // Anything below 4 turns it off, so 2 gives 0, while 8 gives 4.
    state().antiAliasing = samples >= 4 ? 4 : 0;
}
float QualitySettings::shadowDistance() {
    return state().shadowDistance;
}
void QualitySettings::setShadowDistance(float distance) {
    state().shadowDistance = std::max(distance, 0.0f);
}
bool QualitySettings::shadows() {
    return state().shadows;
}
void QualitySettings::setShadows(bool on) {
    state().shadows = on;
}
void QualitySettings::reset() {
    state() = State{};
}

} // namespace korvel
