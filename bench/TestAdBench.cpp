// Painting a test ad's creative, which happens on the frame the ad opens (a full screen, a banner) or a billboard
// first shows: each size the stand-ins paint, at the pixels a 540 x 960 window gives them, with the text cache warm.

#include "platform/desktop/SdlTextRasterizer.h"
#include "platform/standins/TestAdCreative.h"
#include "platform/ui/TextCache.h"

#include <benchmark/benchmark.h>

namespace korvel {
namespace {

constexpr struct {
    int width, height;
    bool paintTag, detail;
} kSizes[] = {
    {540, 960, false, true}, // a full-screen ad
    {540, 83, false, true},  // a banner strip
    {200, 400, true, false}, // the tall billboard's picture
    {720, 400, true, false}, // the wide billboard's picture
    {90, 90, false, true},   // the audio ad's icon
};

void BM_PaintTestAdCreative(benchmark::State& state) {
    SdlTextRasterizer fonts;
    TextCache cache(fonts);
    TextCache* before = TextCache::current();
    TextCache::current() = &cache;
    const auto& size = kSizes[state.range(0)];
    TestAdSpec spec{size.width, size.height, size.paintTag, size.detail};
    for (auto _ : state) benchmark::DoNotOptimize(paintTestAdCreative({"admob", "full_default"}, spec));
    TextCache::current() = before;
}
BENCHMARK(BM_PaintTestAdCreative)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvel
