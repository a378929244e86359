#pragma once
// Checks each frame of a scripted ending as the player sees it: every subject the shot films (EndingSubjects) lies
// inside the middle 80% of the frame, and no opaque scenery lies between the camera and the subject's centre.
// Consecutive frames with the same fault are listed as one run of frames.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora {

struct CameraFault {
    std::string what;    // the subject and what went wrong, the same from frame to frame
    std::string measure; // this frame's figures, if any
};

/// What is wrong with the frame drawn now; empty outside an ending.
[[nodiscard]] std::vector<CameraFault> cameraFaultsNow();

class CameraWatch {
public:
    /// Looks at the frame just drawn; `frame` counts frames from the start of the run.
    void look(long frame);
    /// "frames 120-245, tour: the house is behind the camera", one a run of frames, in order, with the figures of
    /// the run's first frame.
    /// Only of the endings that `keep` keeps, when given.
    [[nodiscard]] std::vector<std::string>
    findings(const std::function<bool(const std::string& ending)>& keep = {}) const;
    /// The endings seen playing, in order.
    [[nodiscard]] const std::vector<std::string>& endings() const { return m_endings; }

private:
    /// Something in the way for fewer frames than this is a flicker, not a blocked shot.
    static constexpr long kBlockedFrames = 6;

    struct Run {
        long first, last;
        std::string ending;
        CameraFault fault; // as the run's first frame measured it
    };
    std::vector<Run> m_runs;
    std::map<std::string, std::size_t> m_open; // fault kind to its run, while it lasts
    std::vector<std::string> m_endings;
    long m_lastFrame = -2;
};

} // namespace velmora
