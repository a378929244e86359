/*
 * Judges how the main camera films an ending and keeps what it finds over the frames of a run.
 * cameraFaultsNow() measures the current frame: it projects the drawn box of each subject to the
 * screen, holds it against the margin and looks for something in front of its centre.
 * CameraWatch::look() joins equal faults of consecutive frames into runs, and findings() turns
 * those runs into lines of text. Frame numbers must rise by one from call to call, or a lasting
 * fault breaks up into several runs.
 */
#include "tools/drive/CameraCheck.h"

#include "tools/drive/EndingSubjects.h"
#include "tools/drive/LayoutCheck.h"

#include "platform/render/Camera.h"
#include "platform/render/LineOfSight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Registry.h"
#include "platform/standins/TestAdOverlay.h"
#include "platform/ui/UiScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

using korvel::Bounds;
using korvel::MeshRenderer;
using korvel::Object;

/// The subject keeps out of the outer tenth of the frame on every side.
constexpr float kMargin = 0.1f;

bool within(const Object& object, const Object& root) {
    return &object == &root || object.isChildOf(root);
}

// A subject whose root is gone owns nothing. Without withParts only the root itself counts, not
// its children.
bool partOf(const Object& object, const Subject& subject) {
    if (!subject.root) return false;
    return subject.withParts ? within(object, *subject.root) : &object == subject.root.tryGet();
}

// Joins the world boxes of the subject's meshes, leaving out those under the rig so that they
// don't stretch it. Empty when no mesh of the subject is found.
std::optional<Bounds> boundsOf(const Subject& subject, const Object* rig) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : korvel::Registry<MeshRenderer>::all()) {
        if (!renderer->mesh() || !partOf(renderer->object(), subject)) continue;
        if (rig && within(renderer->object(), *rig)) continue;
        const Bounds& box = renderer->worldBounds();
        all = all ? Bounds{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    return all;
}

/// Whether the segment crosses one of the mesh's triangles: its box may be far larger than its shape.
bool crossesMesh(glm::vec3 from, glm::vec3 to, const MeshRenderer& renderer) {
    // The inverse matrix brings the segment into the mesh's own space, so the vertices can be used
    // as they are stored.
    return korvel::segmentCrossesTriangles(from, to, glm::inverse(renderer.worldMatrix()), renderer.mesh()->vertices(),
                                           renderer.mesh()->indices());
}

/// The nearest opaque thing the camera draws between it and a point, leaving out the subjects and the rig.
const MeshRenderer* blocker(const korvel::Camera& camera, glm::vec3 to, const std::vector<Subject>& subjects,
                            const Object* rig) {
    const glm::vec3 from = camera.object().transform().position();
    const MeshRenderer* nearest = nullptr;
    // Must start above any value a hit can have, or the first hit would not count.
    float nearestAt = 2;
    for (const MeshRenderer* renderer : korvel::Registry<MeshRenderer>::all()) {
        if (!renderer->mesh() || !renderer->sharedMaterial() || renderer->sharedMaterial()->translucent()) continue;
        // A layer that the camera doesn't draw can't hide anything in its picture.
        if ((camera.cullingMask() & (1u << renderer->object().layer())) == 0) continue;
        const Object& object = renderer->object();
        if (rig && within(object, *rig)) continue;
        // Leaves out all subjects, not just the one looked at, so one subject in front of another
        // is no fault.
        if (std::any_of(subjects.begin(), subjects.end(), [&](const Subject& each) { return partOf(object, each); }))
            continue;
        const auto at = korvel::segmentEntersBox(from, to, renderer->worldBounds());
        // The triangle test is the costly one and comes last, only for a box nearer than the best
        // so far. Nearness is that of the box, not of the triangle hit.
        if (!at || *at >= nearestAt || !crossesMesh(from, to, *renderer)) continue;
        nearest = renderer;
        nearestAt = *at;
    }
    return nearest;
}

} // namespace

std::vector<CameraFault> cameraFaultsNow() {
    // A full-screen ad hides the scene: there is no shot to judge.
    if (korvel::openFullScreenTestAds() > 0) return {};
    const korvel::Camera* camera = korvel::Camera::main();
    if (!camera) return {{"no camera films the ending", ""}};
    const glm::vec2 screen = korvel::UiScreen::current().pixels;
    const auto subjects = subjectsNow();
    const auto rig = cameraRig();
    std::vector<CameraFault> faults;
    for (const Subject& subject : subjects) {
        // A lost root and a subject without meshes both end as "is not drawn".
        const auto box = subject.root ? boundsOf(subject, rig.tryGet()) : std::nullopt;
        if (!box) {
            faults.push_back({subject.name + " is not drawn", ""});
            continue;
        }
        glm::vec2 low{1e9f}, high{-1e9f};
        bool behind = false;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose max or min per axis: corner 5 is max x, min y, max
            // z.
            const glm::vec3 at{corner & 1 ? box->max.x : box->min.x, corner & 2 ? box->max.y : box->min.y,
                               corner & 4 ? box->max.z : box->min.z};
            const glm::vec3 seen = camera->worldToScreenPoint(at, screen);
            // One corner nearer than the near plane is enough: its projection is of no use, so the
            // frame and blocker checks are skipped for this subject.
            behind = behind || seen.z <= camera->nearClip();
            low = glm::min(low, glm::vec2(seen) / screen);
            high = glm::max(high, glm::vec2(seen) / screen);
        }
        if (behind) {
            faults.push_back({subject.name + " is behind the camera", ""});
            continue;
        }
        // Fractions of the screen: a box from x 0.08 to 0.5 is a fault, one that starts exactly at
        // the margin is not.
        if (low.x < kMargin || low.y < kMargin || high.x > 1 - kMargin || high.y > 1 - kMargin)
            faults.push_back({subject.name + " leaves the middle 80% of the frame",
                              fmt::format("x {:.0f}% to {:.0f}%, y {:.0f}% to {:.0f}% from the bottom", low.x * 100,
                                          high.x * 100, low.y * 100, high.y * 100)});
        // Only the line to the box's centre is tested, so a thing that covers just an edge isn't
        // reported.
        if (const MeshRenderer* wall = blocker(*camera, box->center(), subjects, rig.tryGet()))
            faults.push_back({fmt::format("{} hides {}", shortPath(wall->object()), subject.name), ""});
    }
    return faults;
}

void CameraWatch::look(long frame) {
    const auto ending = endingNow();
    // m_lastFrame stays as it is here, so a fault seen again after a pause in the ending starts a
    // new run.
    if (!ending) return;
    if (m_endings.empty() || m_endings.back() != *ending) m_endings.push_back(*ending);
    // Has to be worked out before m_lastFrame is overwritten.
    const bool next = frame == m_lastFrame + 1;
    m_lastFrame = frame;
    std::map<std::string, std::size_t> open;
    for (auto& fault : cameraFaultsNow()) {
        // The measure is left out of the key: its percentages shift from frame to frame and would
        // split one fault into many runs.
        const std::string key = *ending + ": " + fault.what;
        if (const auto found = m_open.find(key); next && found != m_open.end()) {
            m_runs[found->second].last = frame;
            open[key] = found->second;
        } else {
            // The index is taken before the push, when the size is still the new run's place.
            // Indices stay good as m_runs grows, unlike pointers.
            open[key] = m_runs.size();
            m_runs.push_back({frame, frame, *ending, std::move(fault)});
        }
    }
    // Faults not seen in this frame drop out, so their runs are closed.
    m_open = std::move(open);
}

std::vector<std::string> CameraWatch::findings(const std::function<bool(const std::string&)>& keep) const {
    std::vector<std::string> lines;
    for (const Run& run : m_runs) {
        if (keep && !keep(run.ending)) continue;
        // Relies on the wording that cameraFaultsNow() gives a blocked view; change both together.
        const bool blocked = run.fault.what.find(" hides ") != std::string::npos;
        // Both ends count, so frames 10 to 12 are 3. Short blocks are dropped, while other faults
        // are reported even for a single frame.
        if (blocked && run.last - run.first + 1 < kBlockedFrames) continue;
        const std::string frames = run.first == run.last ? fmt::format("frame {}", run.first)
                                                         : fmt::format("frames {}-{}", run.first, run.last);
        // The measure was taken in the run's first frame, so a longer run names that frame beside
        // it.
        const std::string measure = run.fault.measure.empty() ? ""
                                    : run.first == run.last
                                        ? " (" + run.fault.measure + ")"
                                        : fmt::format(" (at frame {}: {})", run.first, run.fault.measure);
        lines.push_back(fmt::format("{}, {}: {}{}", frames, run.ending, run.fault.what, measure));
    }
    return lines;
}

} // namespace velmora
