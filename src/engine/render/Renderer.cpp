/*
 * Draws cameras and screen passes in order of depth into an offscreen picture, which Present and
 * ReadPixels then copy from. Layers up to the last camera go to a multisampled framebuffer; that
 * is resolved into the plain picture, and the remaining passes draw straight onto it. Until the
 * first DrawFrame there is no picture, so Present shows only bars and ReadPixels returns an empty
 * result.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldPass.h"

namespace kerbside {
namespace {

constexpr int kSamples = 4;  // OpenGL ES 3.0 promises this many.
constexpr Color kBarColor = Color::FromHex(0x27324d);

/// A camera or a screen pass.
struct Layer {
    float depth;
    // Exactly one of these two is set, and Passes::Draw chooses by the camera.
    Camera* camera;
    ScreenPass* pass;
};

std::vector<Layer> LayersInOrder() {
    std::vector<Layer> layers;
    Roster<Camera>::Get().ForEach([&](Camera& camera) {
        // Such a camera would change no pixel, yet as the last one it would keep the passes before
        // it on the multisampled path.
        const bool doesNothing = camera.CullingMask() == 0 && camera.GetClearMode() == ClearMode::Depth;
        if (!doesNothing) layers.push_back({camera.Depth(), &camera, nullptr});
    });
    Roster<ScreenPass>::Get().ForEach([&](ScreenPass& pass) { layers.push_back({pass.Depth(), nullptr, &pass}); });
    // Cameras were added first and the sort is stable, so at equal depth a camera stays ahead of a
    // pass.
    std::ranges::stable_sort(layers, {}, &Layer::depth);
    return layers;
}

void ClearToBars() {
    // Scissoring limits glClear too, and would leave part of the framebuffer as it was.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Acts on the framebuffer that is bound, so the caller binds it first. Zero samples gives plain
// storage.
void Attach(gl::Name& storage, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 corner = {0, 0}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // From a multisampled source this blends the samples of each pixel. OpenGL ES then demands
    // equal formats and equal rectangles, so that copy has to keep the corner at 0, 0.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Later passes draw into the target without binding it themselves.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

struct Renderer::Passes {
    void Resize(glm::ivec2 wanted) {
        // The size alone is not enough: the objects also have to be set up when they are new.
        if (size == wanted && picture.Exists()) return;
        size = wanted;
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Get());
        Attach(sampleColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
        Attach(sampleDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, size);
        glBindFramebuffer(GL_FRAMEBUFFER, picture.Get());
        Attach(pictureColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    }

    void Draw(const Layer& layer) {
        if (layer.camera) return world.Draw(*layer.camera, multisampled.Get());
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        layer.pass->Draw(size.x, size.y);
        // A pass may leave scissoring on, which would cut off the next pass or the copy.
        glDisable(GL_SCISSOR_TEST);
    }

    WorldPass world;
    glm::ivec2 size{0};
    gl::Name multisampled{gl::Kind::Framebuffer}, picture{gl::Kind::Framebuffer};
    gl::Name sampleColors{gl::Kind::Renderbuffer}, sampleDepths{gl::Kind::Renderbuffer};
    gl::Name pictureColors{gl::Kind::Renderbuffer};
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() {
    // Members are destroyed after this body, so the Device is already gone when the names in
    // `passes` go.
    DropGlobal<gl::Device>();
}

FrameStats Renderer::DrawFrame() {
    gl::Device& device = Global<gl::Device>();
    device.BeginFrame();
    passes->Resize({Screen::Width(), Screen::Height()});

    // What comes after the last camera has no edges to smooth, and is far cheaper without the samples.
    const std::vector<Layer> layers = LayersInOrder();
    // The base of a reverse iterator is one past its element, so this is the first layer after the
    // last camera. For camera, pass, camera, pass it is index 3; without a camera it is the
    // beginning, and every pass draws flat.
    const auto flat =
        std::find_if(layers.rbegin(), layers.rend(), [](const Layer& each) { return each.camera; }).base();
    glBindFramebuffer(GL_FRAMEBUFFER, passes->multisampled.Get());
    ClearToBars();
    for (const Layer& layer : std::span(layers.begin(), flat)) passes->Draw(layer);
    Copy(passes->multisampled.Get(), passes->picture.Get(), passes->size);
    for (const Layer& layer : std::span(flat, layers.end())) passes->Draw(layer);
    return {device.drawCalls, device.triangles};
}

void Renderer::Present(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearToBars();
    if (!passes->picture.Exists()) return;
    // A window 1000 wide around a picture 800 wide leaves 100 on each side. At 600 the corner is
    // -100, and both sides are cropped alike.
    Copy(passes->picture.Get(), 0, passes->size, (glm::ivec2(windowWidth, windowHeight) - passes->size) / 2);
}

Picture Renderer::ReadPixels() {
    if (!passes->picture.Exists()) return {};
    Picture result{passes->size.x, passes->size.y};
    // Four bytes a pixel also suit OpenGL's default row alignment, so the rows have no padding.
    const ptrdiff_t stride = ptrdiff_t{4} * result.width;
    result.rgba.resize(stride * result.height);
    glBindFramebuffer(GL_FRAMEBUFFER, passes->picture.Get());
    glReadPixels(0, 0, result.width, result.height, GL_RGBA, GL_UNSIGNED_BYTE, result.rgba.data());
    // OpenGL gives the bottom row first, so rows trade places from the outside in. Of 5 rows, 0
    // and 4 swap, then 1 and 3, and 2 stays.
    for (int row = 0; row < result.height / 2; ++row) {
        const auto top = result.rgba.begin() + row * stride;
        std::swap_ranges(top, top + stride, result.rgba.end() - (row + 1) * stride);
    }
    // Blending leaves alpha values behind that would make parts of the saved picture see-through.
    for (size_t alpha = 3; alpha < result.rgba.size(); alpha += 4) result.rgba[alpha] = 255;
    return result;
}

}  // namespace kerbside
