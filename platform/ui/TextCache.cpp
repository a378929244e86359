/*
 * Maps text requests to rasterised bitmaps through a string key, so equal requests share one
 * bitmap. A lookup stamps its entry with the current frame number; endFrame() advances that number
 * and drops entries that are both idle and held by nobody else. Preparation steps fill the cache
 * through the same lookup ahead of time.
 */
#include "platform/ui/TextCache.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvel {

std::string TextRequest::key() const {
    std::string key = fmt::format("{}|{},{},{},{}|{}|{}|{}", style.pixelSize, style.outlineColor.r,
                                  style.outlineColor.g, style.outlineColor.b, style.outlineColor.a, style.outlinePixels,
                                  static_cast<int>(style.align), style.wrapPixels);
    for (const auto& run : runs) {
        // The byte count before the text keeps keys distinct even when the text itself contains
        // the separators.
        key += fmt::format("|{},{},{},{}:{}:", run.color.r, run.color.g, run.color.b, run.color.a, run.text.size());
        key += run.text;
    }
    return key;
}

std::shared_ptr<const UiBitmap> TextCache::get(const TextRequest& request) {
    auto key = request.key();
    if (auto found = m_entries.find(key); found != m_entries.end()) {
        found->second.lastUsed = m_frame;
        return found->second.bitmap;
    }
    ++m_rasterizations;
    auto bitmap = m_rasterizer.rasterize(request);
    // A null result is stored as an empty bitmap, so the same request is not rasterised again
    // while the entry lives.
    if (!bitmap) bitmap = std::make_shared<UiBitmap>();
    m_entries.emplace(std::move(key), Entry{bitmap, m_frame});
    return bitmap;
}

void TextCache::endFrame() {
    ++m_frame;
    std::erase_if(m_entries, [&](const auto& entry) {
        // A use count of 1 means only this map holds the bitmap. An entry last used in frame 100
        // can go once m_frame reaches 701.
        return entry.second.bitmap.use_count() == 1 && m_frame - entry.second.lastUsed > kIdleFrames;
    });
}

TextCache*& TextCache::current() {
    static TextCache* cache = nullptr;
    return cache;
}

std::vector<std::function<void()>> TextCache::preparation(std::vector<TextRequest> requests, std::size_t perStep) {
    struct Work {
        std::vector<TextRequest> requests;
        std::vector<std::shared_ptr<const UiBitmap>> held;
    };
    auto work = std::make_shared<Work>(Work{std::move(requests), {}});
    // A step of 0 would never advance the loop. Five requests at 2 a step give the ranges 0-2, 2-4
    // and 4-5, ends excluded.
    const std::size_t step = std::max<std::size_t>(perStep, 1), count = work->requests.size();
    std::vector<std::function<void()>> steps;
    for (std::size_t first = 0; first < count; first += step)
        steps.emplace_back([work, first, last = std::min(first + step, count)] {
            // Looked up when the step runs, since the cache may have been replaced or removed
            // after the steps were made.
            TextCache* cache = current();
            if (!cache) return;
            for (std::size_t i = first; i < last; ++i) work->held.push_back(cache->get(work->requests[i]));
        });
    return steps;
}

} // namespace korvel
