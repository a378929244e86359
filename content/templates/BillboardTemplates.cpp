/*
 * Builds the roadside ad boards in code and registers a template for each pairing of a size with a
 * provider. A builder puts the provider's board component on the root, hangs a stand and a framed
 * face below it, then lists the stand and the ad surface with that component. The size table and
 * the two path lists are read by one shared index, so they must keep the same length and order.
 * The root's origin is at the foot of the posts, and the picture looks along +Z.
 */
#include "content/templates/BillboardTemplates.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "sdk/ads/inscene/AdvertyObject.h"
#include "sdk/ads/inscene/GadsmeObject.h"

#include <glm/glm.hpp>

namespace velmora {
namespace {

using korvel::AdCanvasSize;
using korvel::Handle;
using korvel::Object;

constexpr float kPostHeight = 5.5f;
constexpr float kFrame = 0.35f;
constexpr float kFaceDepth = 0.25f;
// In the stand's frame, which sits 0.8 behind the face: the posts stand just behind the panel's back.
constexpr float kPostsZ = 0.45f;

struct SizeRow {
    AdCanvasSize size;
    // Ends the Gadsme placement id, as in "velmora_6x5", so renaming a row changes that id.
    const char* name;
    // The picture's width and height without the frame, kept close to the ad's own proportions:
    // 4.2 by 3.5 is 1.2 to 1, as 6 is to 5.
    glm::vec2 panel;
};

// The roadside boards stand 10 units beside the road, and those on the right pass about 5 from the camera that
// follows over the runner's right shoulder: kept this size, none covers more than a corner of the view as it goes by.
constexpr SizeRow kSizes[] = {
    {AdCanvasSize::Size6x5, "6x5", {4.2f, 3.5f}},
    {AdCanvasSize::Size300x600, "300x600", {1.75f, 3.5f}},
    {AdCanvasSize::Size960x540, "960x540", {4.5f, 2.5f}},
    {AdCanvasSize::Size4x3Video, "4x3Video", {4.2f, 3.15f}},
};

// Entry i must belong to row i of kSizes. A new size needs a path here and in the Adverty list, or
// registration reads past the end of the shorter one.
constexpr const char* kGadsmePaths[] = {"AdCanvas/Gadsme6x5", "AdCanvas/Gadsme300x600", "AdCanvas/Gadsme960x540",
                                        "AdCanvas/Gadsme4x3Video"};
constexpr const char* kAdvertyPaths[] = {"AdCanvas/Adverty6x5", "AdCanvas/Adverty300x600", "AdCanvas/Adverty960x540",
                                         "AdCanvas/Adverty4x3Video"};

/// A quad facing +Z whose picture reads the right way round from in front.
korvel::MeshPtr surfaceQuad(glm::vec2 size) {
    const float x = size.x / 2;
    const float y = size.y / 2;
    const glm::vec3 n{0, 0, 1};
    // U falls from 1 to 0 as x grows, and V is 0 along the top edge; flipping either one mirrors
    // the picture.
    std::vector<korvel::Vertex> v = {
        {{-x, -y, 0}, n, glm::u8vec4(255), {1, 1}},
        {{x, -y, 0}, n, glm::u8vec4(255), {0, 1}},
        {{x, y, 0}, n, glm::u8vec4(255), {0, 0}},
        {{-x, y, 0}, n, glm::u8vec4(255), {1, 0}},
    };
    return std::make_shared<korvel::Mesh>(std::move(v), std::vector<std::uint32_t>{0, 2, 3, 0, 1, 2});
}

korvel::MaterialPtr plain(const char* name) {
    static const auto material = korvel::Material::make(name);
    return material;
}

void buildBillboard(Object& root, const SizeRow& row, BillboardClient client) {
    korvel::AdBillboard* board = nullptr;
    if (client == BillboardClient::Gadsme)
        board = &root.add<korvel::GadsmeObject>();
    else
        board = &root.add<korvel::AdvertyObject>();
    board->adType = row.size;
    const glm::vec2 panel = row.panel;
    // The face is placed by its centre: for 6x5 that is 5.5 + 1.75 = 7.25.
    const float faceY = kPostHeight + panel.y / 2;

    // The stand: two posts on a footing, behind the panel.
    const Handle<Object> stand = Object::create("Stand", &root);
    stand->transform().setLocalPosition({0, 0, -0.8f});
    korvel::MeshBuilder posts;
    // Half a unit in from each side of the picture: 1.6 for 6x5, but only 0.375 for 300x600, where
    // the two 1.1 wide footings run into each other.
    const float postX = panel.x / 2 - 0.5f;
    posts.colour(korvel::rgb(0x8A94A6));
    for (float side : {-postX, postX}) {
        posts.at({side, 0.25f, kPostsZ}).roundedBox({1.1f, 0.5f, 1.1f}, 0.1f);
        // The post ends 0.25 above the face's centre, so its top stays hidden behind the panel. In
        // the root's frame its axis is at 0.45 - 0.8 = -0.35, and its radius brings it to -0.13,
        // just behind the frame's back at -0.125.
        posts.at({side, faceY / 2 + 0.25f, kPostsZ}).cylinder(0.22f, faceY, 8);
    }
    posts.colour(korvel::rgb(0x5C6678)).at({0, faceY, kPostsZ + 0.2f}).box({panel.x * 0.8f, 0.25f, 0.2f});
    stand->add<korvel::MeshRenderer>(posts.build(), plain("BillboardStand"));
    board->listObBoard.emplace_back(stand);

    // The face: a rounded frame whose child is the ad surface.
    const Handle<Object> face = Object::create("Face", &root);
    face->transform().setLocalPosition({0, faceY, 0});
    korvel::MeshBuilder frame;
    frame.colour(korvel::rgb(0x1E2850)).roundedBox({panel.x + kFrame * 2, panel.y + kFrame * 2, kFaceDepth}, 0.12f);
    frame.colour(korvel::rgb(0xFF8A2B))
        .at({0, panel.y / 2 + kFrame, 0})
        .roundedBox({panel.x * 0.5f, 0.18f, 0.3f}, 0.05f);
    face->add<korvel::MeshRenderer>(frame.build(), plain("BillboardFrame"));

    const Handle<Object> surface = Object::create("Surface", face);
    // The picture floats 0.02 in front of the frame's front; on the same plane the two would
    // flicker through each other.
    surface->transform().setLocalPosition({0, 0, kFaceDepth / 2 + 0.02f});
    auto material = korvel::Material::make("BillboardSurface", korvel::rgb(0xFFF8EC));
    // Unlit, so the picture keeps its colours whatever light falls on the board.
    material->setUnlit(true);
    auto& renderer = surface->add<korvel::MeshRenderer>(surfaceQuad(panel), material);
    renderer.setCastShadows(false);
    surface->add<korvel::BoxCollider>().setSize({panel.x, panel.y, 0.1f});
    if (client == BillboardClient::Gadsme) {
        surface->add<korvel::GadsmePlacement>().placementId = std::string("velmora_") + row.name;
    } else {
        surface->add<korvel::AdvertyPlacement>();
        surface->add<korvel::AdvertyClickable>();
    }
    korvel::GadsmeInfo info;
    // The entry refers to the picture's renderer, not the frame's, so the surface must live as
    // long as the board uses the list.
    info.mesh = &renderer;
    board->listAdInfo.push_back(info);
}

} // namespace

const char* const* billboardTemplatePaths(BillboardClient client, std::size_t& count) {
    count = std::size(kSizes);
    return client == BillboardClient::Gadsme ? kGadsmePaths : kAdvertyPaths;
}

void registerBillboardTemplates() {
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        // The builders capture this row by value, so they don't depend on the loop once it has
        // ended.
        const SizeRow row = kSizes[i];
        korvel::Templates::add(kGadsmePaths[i],
                               [row](Object& root) { buildBillboard(root, row, BillboardClient::Gadsme); });
        korvel::Templates::add(kAdvertyPaths[i],
                               [row](Object& root) { buildBillboard(root, row, BillboardClient::Adverty); });
    }
}

} // namespace velmora
