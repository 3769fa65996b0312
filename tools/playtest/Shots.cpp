/*
 * Draws frames on request, optionally from a borrowed viewpoint, and writes them as PNG files. The
 * camera command only stores a viewpoint in the session; Draw applies it to the main camera for
 * one frame and then puts the camera back. StageModel serves Session::Start when a model is loaded
 * without the main scene, and sets up the canvas and camera that such a model lacks.
 */
#include "playtest/Shots.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/platform/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticScenery.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "playtest/Command.h"

namespace kerbside::playtest {
namespace {

// Joins the world-space boxes of the meshes under root. With nothing to measure it returns a cube
// from -2 to 2, so the caller still gets a usable size.
Bounds BoundsOf(const GameObject& root) {
    Bounds all;
    const auto include = [&](const Mesh* mesh, const Mat4& matrix) {
        if (!mesh || mesh->GetBounds().IsEmpty()) return;
        const Bounds box = mesh->GetBounds().Transformed(matrix);
        all.Include(box.min);
        all.Include(box.max);
    };
    for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        include(renderer->GetMesh().get(), renderer->Owner().WorldMatrix());
    }
    for (auto* scenery : root.GetComponentsInChildren<StaticScenery>()) {
        // Placements are relative to their scenery object, so its world matrix is applied on top
        // of each.
        for (const auto& [mesh, matrix] : scenery->Placements())
            include(mesh.get(), scenery->Owner().WorldMatrix() * matrix);
    }
    return all.IsEmpty() ? Bounds{Vec3{-2}, Vec3{2}} : all;
}

/// Puts the main camera at a viewpoint for as long as it lives, so that the game never notices.
class BorrowedCamera {
public:
    BorrowedCamera(Camera& main, const Viewpoint& viewpoint) : camera(main) {
        object.SetPosition(viewpoint.position);
        object.LookAt(viewpoint.target);
        camera.SetFieldOfView(viewpoint.fieldOfView.value_or(fieldOfView));
        // Reaches further by the distance to the target: a far clip of 100 and a target 40 away
        // give 140.
        camera.SetFarClip(farClip + Distance(viewpoint.position, viewpoint.target));
    }
    ~BorrowedCamera() {
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        camera.SetFieldOfView(fieldOfView);
        camera.SetFarClip(farClip);
    }

private:
    // Members are initialised in this order, before the constructor's body runs: object needs
    // camera, and the saved pose and lens must be read before the body changes them.
    Camera& camera;
    GameObject& object = camera.Owner();
    const Vec3 position = object.LocalPosition();
    const Quat rotation = object.LocalRotation();
    const float fieldOfView = camera.FieldOfView(), farClip = camera.FarClip();
};

void WritePng(Picture picture, const std::string& file) {
    // The surface uses the picture's pixels without copying them, so the picture must outlive it.
    // A row is width * 4 bytes, 2160 for a width of 540.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the throw, so a failed write does not leak it; SDL accepts null here.
    SDL_FreeSurface(surface);
    if (!written) throw Failure(fmt::format("cannot write {}", file));
}

void Shot(Session& session, const Arguments& arguments) {
    const FrameStats stats = session.Draw(std::string(arguments.Text()));
    session.Answer(fmt::format(R"({{"drawCalls":{},"triangles":{}}})", stats.drawCalls, stats.triangles));
}

void PlaceCamera(Session& session, const Arguments& arguments) {
    // Without arguments this is all that happens, and shots return to the game's own camera.
    session.viewpoint.reset();
    if (arguments.Count() == 0) return;
    const auto point = [&](size_t i) {
        return Vec3{arguments.Number(i), arguments.Number(i + 1), arguments.Number(i + 2)};
    };
    // Arguments 0 to 2 are the position and 3 to 5 the target; an optional seventh is the field of
    // view.
    session.viewpoint = Viewpoint{point(0), point(3)};
    if (arguments.Count() > 6) session.viewpoint->fieldOfView = arguments.Number(6);
}

// Initialised for its side effect: this is what makes the two commands known.
[[maybe_unused]] const bool kRegistered = RegisterCommands({
    {"shot FILE.png...", Shot},
    {"camera [X] [Y] [Z] [TX] [TY] [TZ] [FOV]", PlaceCamera},
});

}  // namespace

FrameStats Session::Draw(const std::string& pngFile) {
    Global<GlWindow>();
    // Stays empty without a viewpoint or a main camera. Otherwise its destructor restores the
    // camera on return, even if WritePng throws.
    std::optional<BorrowedCamera> borrowed;
    if (viewpoint && Camera::Main()) borrowed.emplace(*Camera::Main(), *viewpoint);
    const FrameStats stats = Renderer::Get().DrawFrame();
    if (!pngFile.empty()) WritePng(Renderer::Get().ReadPixels(), pngFile);
    return stats;
}

void StageModel(GameObject& root) {
    if (root.GetComponent<RectTransform>() && !Canvas::Main()) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        root.SetParent(&canvas, Keep::LocalPose);
    }
    if (Camera::Main()) return;

    GameObject& object = GameObject::Create("Camera");
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    const Bounds bounds = BoundsOf(root);
    const Mat4 projection = camera.ProjectionMatrix();
    // Half the diagonal is the model's radius, and the larger projection scale belongs to the
    // narrower side of the view. A radius of 10 with scales 3 and 2 gives 10 * 3 * 1.1 = 33.
    const float distance = glm::length(bounds.Size()) / 2 * std::max(projection[0][0], projection[1][1]) * 1.1f;
    // Turned before it is placed, because the position is found by backing away along Forward.
    object.SetEulerAngles({35, -25, 0});
    object.SetPosition(bounds.Centre() - object.Forward() * distance);
    camera.SetFarClip(camera.FarClip() + 2 * distance);
}

}  // namespace kerbside::playtest
