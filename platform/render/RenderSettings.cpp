/*
 * Keeps the ambient, fog and sky values in one shared state that the static getters and setters
 * read and write directly. A change is seen by the next read, and nothing is notified.
 */
#include "platform/render/RenderSettings.h"

namespace korvel {
namespace {

struct State {
    Color ambientSky = rgb(0xC8DCF0);
    Color ambientEquator = rgb(0x9AA8B8);
    Color ambientGround = rgb(0x6A6460);
    bool fog = true;
    Color fogColor = rgb(0xCFEAF7);
    float fogStart = 40;
    float fogEnd = 120;
    SkyGradient sky;
};

State& state() {
    // Built on the first call, so the settings can be used whatever order other static objects are
    // initialised in.
    static State current;
    return current;
}

} // namespace

Color RenderSettings::ambientSkyColor() {
    return state().ambientSky;
}
void RenderSettings::setAmbientSkyColor(Color colour) {
    state().ambientSky = colour;
}
Color RenderSettings::ambientEquatorColor() {
    return state().ambientEquator;
}
void RenderSettings::setAmbientEquatorColor(Color colour) {
    state().ambientEquator = colour;
}
Color RenderSettings::ambientGroundColor() {
    return state().ambientGround;
}
void RenderSettings::setAmbientGroundColor(Color colour) {
    state().ambientGround = colour;
}
bool RenderSettings::fog() {
    return state().fog;
}
void RenderSettings::setFog(bool on) {
    state().fog = on;
}
Color RenderSettings::fogColor() {
    return state().fogColor;
}
void RenderSettings::setFogColor(Color colour) {
    state().fogColor = colour;
}
float RenderSettings::fogStartDistance() {
    return state().fogStart;
}
void RenderSettings::setFogStartDistance(float distance) {
    state().fogStart = distance;
}
float RenderSettings::fogEndDistance() {
    return state().fogEnd;
}
void RenderSettings::setFogEndDistance(float distance) {
    state().fogEnd = distance;
}
const SkyGradient& RenderSettings::sky() {
    // Refers to the live state, not a copy: a later setSky() or reset() changes what the caller
    // sees through it.
    return state().sky;
}
void RenderSettings::setSky(const SkyGradient& sky) {
    state().sky = sky;
}
void RenderSettings::reset() {
    // Assigns a fresh State, so the defaults live only in the member initialisers and a new field
    // is reset without further code here.
    state() = State{};
}

} // namespace korvel
