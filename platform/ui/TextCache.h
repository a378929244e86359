#pragma once
// Keeps rasterised texts so that a text that has not changed is never rasterised again. Entries that no text holds
// any more are dropped after a while. The UI system installs the current one.

#include "platform/ui/TextRasterizer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {

class TextCache {
public:
    /// Frames an entry that nothing holds stays before it is dropped.
    static constexpr std::uint64_t kIdleFrames = 600;

    explicit TextCache(TextRasterizer& rasterizer) : m_rasterizer(rasterizer) {}

    std::shared_ptr<const UiBitmap> get(const TextRequest& request);
    /// Drops what nothing has held for kIdleFrames; call once a frame.
    void endFrame();
    [[nodiscard]] std::uint64_t rasterizations() const { return m_rasterizations; }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

    /// The cache texts use now, or null when nothing rasterises (no window, no fonts).
    static TextCache*& current();
    /// Steps that draw these texts ahead into the current cache, `perStep` a step, and hold them until the steps are
    /// dropped: a scene's preparation, for texts that would otherwise all be drawn in the frame it is built.
    static std::vector<std::function<void()>> preparation(std::vector<TextRequest> requests, std::size_t perStep);

private:
    struct Entry {
        std::shared_ptr<const UiBitmap> bitmap;
        std::uint64_t lastUsed;
    };

    TextRasterizer& m_rasterizer;
    std::unordered_map<std::string, Entry> m_entries;
    std::uint64_t m_frame = 0;
    std::uint64_t m_rasterizations = 0;
};

} // namespace korvel
