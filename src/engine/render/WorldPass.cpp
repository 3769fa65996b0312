/*
 * Renders what one camera sees with OpenGL ES 3. Draw collects the submitted drawables in a list,
 * Batch sorts the opaque meshes into instanced groups and one merged mesh, and the shadow and
 * opaque steps both draw from these; blended items are grouped later, in their sorted order. The
 * groups point into the draw list, so they can be used only while that list lives, within one
 * Draw. The shadow map is filled before the camera's framebuffer is bound, since the lit programs
 * sample it.
 */
#include "engine/render/WorldPass.h"

#include <GLES3/gl3.h>

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/SceneryBatch.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace kerbside {
namespace {

using Item = DrawList::MeshItem;

constexpr size_t kVerticesWorthACall = 5000;
constexpr int kShadowMapUnit = 1;

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Rgba8 color;
};
constexpr gl::Attribute kQuadInputs[] = {{0, 3, gl::Number::Float, offsetof(QuadVertex, position)},
                                         {1, 2, gl::Number::Float, offsetof(QuadVertex, uv)},
                                         {2, 4, gl::Number::UnitByte, offsetof(QuadVertex, color)}};

bool IsMirrored(const Item& item) {
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding of triangles; (-1, -1, 1)
    // has 1 and leaves it alone.
    return glm::determinant(glm::mat3(item.matrix)) < 0;
}

/// Whether its vertices can carry all of its material.
bool CanMerge(const Item& item) {
    return item.dissolve == 0 && !item.unlit && std::max({item.tint.r, item.tint.g, item.tint.b}) <= 1;
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The slope and offset of the line that is 0 at `from` and 1 at `to`.
Vec2 Ramp(float from, float to) {
    // From 10 to 30 this gives slope 0.05 and offset -0.5, so 20 maps to 0.5. Equal ends give 0
    // everywhere instead of a division by zero.
    return from == to ? Vec2{0} : Vec2(1, -from) / (to - from);
}

void Set(gl::Program& program, const char* name, Vec3 value) {
    glUniform3fv(program.Uniform(name), 1, &value.x);
}

void Set(gl::Program& program, const char* name, Vec4 value) {
    glUniform4fv(program.Uniform(name), 1, &value.x);
}

void Set(gl::Program& program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &value[0].x);
}

void UseLit(gl::Program& program, const View& view) {
    const LightSettings& light = view.light;
    // Without a shadow the reach is 0, for which Ramp returns zeros, so the fade line is 0 at any
    // distance.
    const ShadowVolume shadow = view.shadow.value_or(ShadowVolume{Mat4{1}, Vec2{0}, 0});
    const Vec2 fog = Ramp(light.fogStart, light.fogEnd);
    program.Use();
    Set(program, "worldToClip", view.worldToClip);
    Set(program, "depthPlane", Vec4(view.forward, -glm::dot(view.forward, view.eye)));
    Set(program, "toSun", -view.sunDirection);
    Set(program, "sunLight", light.SunLight());
    Set(program, "skyLight", light.SkyLight());
    Set(program, "groundLight", light.GroundLight());
    Set(program, "nightGlow", Vec4(Rgb(light.glowColor), light.nightGlow));
    Set(program, "fogColor", Rgb(light.fogColor));
    glUniform2f(program.Uniform("fogRamp"), fog.x, fog.y);
    Set(program, "worldToShadow", shadow.worldToClip);
    // The ends are swapped to make the ramp fall: with a reach of 100 m it is 1 at 85 m and 0 at
    // 100 m.
    Set(program, "shadowFade", Vec3(Ramp(shadow.reach, 0.85f * shadow.reach), Clamp01(light.shadowStrength)));
    // Two texels in metres, by the longer side: a volume 48 m wide has texels of 1/32 m, which
    // gives 0.0625.
    glUniform1f(program.Uniform("shadowOffset"), 2 * std::max(shadow.size.x, shadow.size.y) / ShadowVolume::kTexels);
    glUniform1f(program.Uniform("shadowBlur"), 0.75f / ShadowVolume::kTexels);
    glUniform1i(program.Uniform("shadowMap"), kShadowMapUnit);
}

void EnterViewport(const Camera& camera, const View& view) {
    const Rect area = camera.PixelRect();
    // Both edges are rounded, not the size, so areas that share an edge still meet. A negative
    // size would be a GL error, hence the floor at 0.
    const glm::ivec2 corner = glm::round(area.min), size = glm::max(glm::round(area.max) - Vec2(corner), 0.0f);
    glViewport(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor box; without it the clear would wipe the
    // rest of the framebuffer.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    const Color fill = camera.GetClearMode() == ClearMode::Sky ? view.light.clearColor : camera.BackgroundColor();
    glClearColor(fill.r, fill.g, fill.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.GetClearMode() == ClearMode::Depth ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

WorldPass::WorldPass()
    : plainProgram(shaders::kMeshVertex, shaders::kMeshFragment),
      fancyProgram(shaders::kMeshVertex, shaders::kMeshFragment, "#define FANCY"),
      shadowProgram(shaders::kShadowVertex, shaders::kShadowFragment),
      quadProgram(shaders::kQuadVertex, shaders::kQuadFragment) {}

void WorldPass::Draw(const Camera& camera, unsigned framebuffer) {
    const View view(camera, shadowSize);
    DrawList list(view);
    Roster<Drawable>::Get().ForEach([&](Drawable& drawable) {
        if (camera.CullingMask() & MaskOf(drawable.Owner().Layer())) drawable.Submit(list);
    });
    for (SceneryBatch* scenery : list.scenery) scenery->Cull(view);
    Batch(list);

    // DrawBlended leaves blending on, so each Draw sets its state anew. Depth writes must be on
    // before the clears, which obey the depth mask.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // UseLit points the shadow sampler at this unit even when there is no shadow, so the texture
    // is bound either way.
    BindShadowMap();
    if (view.shadow) DrawShadowMap(list);

    // Setting up or drawing the shadow map binds its own framebuffer, so the target is bound only
    // now.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    EnterViewport(camera, view);
    DrawOpaque(list);
    DrawBlended(list);
}

void WorldPass::Batch(const DrawList& list) {
    groups.clear();
    std::map<std::tuple<const Mesh*, bool, bool>, size_t> groupOf;
    for (const Item& item : list.opaque) {
        // Dissolving copies need another program and mirrored ones another winding, both fixed for
        // a call, so they get separate groups.
        const auto [entry, isNew] =
            groupOf.try_emplace({item.mesh, item.dissolve > 0, IsMirrored(item)}, groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(&item);
    }

    Group loose;
    for (Group& group : groups) {
        if (group.size() * group.front()->mesh->Vertices().size() >= kVerticesWorthACall) continue;
        // Copies that cannot merge stay behind as a smaller group: of 10 copies, 2 of them unlit,
        // 8 move to the merged mesh and 2 are still instanced.
        const auto mergeable =
            std::stable_partition(group.begin(), group.end(), [](const Item* item) { return !CanMerge(*item); });
        loose.insert(loose.end(), mergeable, group.end());
        group.erase(mergeable, group.end());
    }
    // DrawGroup and DrawOpaque read a group's first item, so emptied groups must go.
    std::erase_if(groups, [](const Group& group) { return group.empty(); });
    Merge(std::move(loose));
}

void WorldPass::Merge(Group loose) {
    // The key is -1 for what only casts, 0 for both and 1 for what is only seen, so the shadow and
    // the camera each need one unbroken index range. With 30, 60 and 90 indices in these parts,
    // the shadow draws 0 to 90 and the camera 30 to 180.
    std::ranges::stable_sort(loose, {}, [](const Item* item) { return item->seen - item->casts; });
    merged.Clear();
    mergedSeenStart = mergedCastingEnd = 0;
    for (const Item* item : loose) {
        merged.Append(*item->mesh, item->matrix, item->tint);
        if (!item->seen) mergedSeenStart = merged.Indices().size();
        if (item->casts) mergedCastingEnd = merged.Indices().size();
    }
    mergedBuffers.SetVertices(merged.Vertices());
    mergedBuffers.SetIndices(merged.Indices());
}

void WorldPass::DrawGroup(const Group& group, bool Item::*wanted) {
    std::vector<MeshInstance> copies;
    for (const Item* item : group) {
        if (!(item->*wanted)) continue;
        const Mat4 rows = glm::transpose(item->matrix);
        copies.push_back({{rows[0], rows[1], rows[2]},
                          item->tint,
                          item->dissolve,
                          item->unlit ? 1.0f : 0.0f,
                          item->additive ? 1.0f : 0.0f});
    }
    const Item& first = *group.front();
    // One winding serves the whole group, because Batch and DrawBlended keep mirrored and
    // unmirrored copies apart.
    glFrontFace(IsMirrored(first) ? GL_CCW : GL_CW);
    MeshBuffers::Of(*first.mesh).Draw(0, first.mesh->Indices().size(), copies);
    glFrontFace(GL_CW);
}

void WorldPass::BindShadowMap() {
    // Asked before Get, because the storage is immutable once allocated and must be set up just
    // once.
    const bool ready = shadowMap.Exists();
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Get());
    if (ready) return;

    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowVolume::kTexels, ShadowVolume::kTexels);
    constexpr std::pair<GLenum, GLint> kSampling[] = {
        {GL_TEXTURE_MIN_FILTER, GL_LINEAR},    {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
        {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE}, {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
        {GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL},  {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE}};
    for (const auto& [setting, value] : kSampling) glTexParameteri(GL_TEXTURE_2D, setting, value);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.Get(), 0);
}

void WorldPass::DrawShadowMap(const DrawList& list) {
    shadowSize = list.view.shadow->size;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget.Get());
    glViewport(0, 0, ShadowVolume::kTexels, ShadowVolume::kTexels);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun so that lit surfaces do not shade themselves.
    glPolygonOffset(1, 4);
    shadowProgram.Use();
    Set(shadowProgram, "worldToClip", list.view.shadow->worldToClip);
    for (SceneryBatch* scenery : list.scenery) scenery->DrawShadows();
    mergedBuffers.Draw(0, mergedCastingEnd);
    for (const Group& group : groups) DrawGroup(group, &Item::casts);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawOpaque(const DrawList& list) {
    const auto dissolving =
        std::stable_partition(groups.begin(), groups.end(), [](const Group& each) { return each[0]->dissolve == 0; });
    UseLit(plainProgram, list.view);
    for (const Group& group : std::span(groups.begin(), dissolving)) DrawGroup(group, &Item::seen);
    mergedBuffers.Draw(mergedSeenStart, merged.Indices().size() - mergedSeenStart);
    for (SceneryBatch* scenery : list.scenery) scenery->DrawSeen();

    if (dissolving == groups.end()) return;
    UseLit(fancyProgram, list.view);
    for (const Group& group : std::span(dissolving, groups.end())) DrawGroup(group, &Item::seen);
}

void WorldPass::DrawBlended(DrawList& list) {
    using Blended = DrawList::Blended;
    // Lower orders come first and, within one order, greater distances: 20 m before 5 m. Ties keep
    // their order in the list.
    std::ranges::stable_sort(list.blended, {},
                             [](const Blended& each) { return std::pair(each.order, -each.distance); });
    glEnable(GL_BLEND);
    // Colours arrive multiplied by alpha, so the source is added whole; an alpha of 0 adds light
    // without dimming what is behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but no longer written, so blended things do not hide one another.
    glDepthMask(GL_FALSE);
    for (auto first = list.blended.begin(); first != list.blended.end();) {
        // Only neighbours in the sorted order share a call; joining across others would break the
        // order from far to near.
        const auto end = std::find_if(first, list.blended.end(), [&](const Blended& each) {
            return each.texture != first->texture || each.item.mesh != first->item.mesh ||
                   (each.item.mesh && IsMirrored(each.item) != IsMirrored(first->item));
        });
        if (first->texture) {
            DrawQuads(list, {first, end});
        } else {
            Group group;
            for (const Blended& each : std::span(first, end)) group.push_back(&each.item);
            UseLit(fancyProgram, list.view);
            DrawGroup(group, &Item::seen);
        }
        first = end;
    }
    glDepthMask(GL_TRUE);
}

void WorldPass::DrawQuads(const DrawList& list, std::span<const DrawList::Blended> run) {
    std::vector<QuadVertex> vertices;
    std::vector<uint32_t> indices;
    for (const DrawList::Blended& each : run) {
        for (const Quad& quad : std::span(list.quads).subspan(each.firstQuad, each.quadCount)) {
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
                // The corners are added after this, so the size is still the index of corner 0:
                // the second quad gets 4, 5, 6, 4, 6, 7.
                indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
            }
            for (const auto& [position, uv, color] : quad.corners) {
                // (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5), or the same with alpha 0 if
                // additive, so that the background stays whole.
                const Color premultiplied = color * Color{color.a, color.a, color.a, each.item.additive ? 0.0f : 1.0f};
                vertices.push_back({position, uv, ToRgba8(premultiplied)});
            }
        }
    }
    quadProgram.Use();
    Set(quadProgram, "worldToClip", list.view.worldToClip);
    run.front().texture->Bind();
    quadLayout.Attach(quadVertices, sizeof(QuadVertex), kQuadInputs);
    quadVertices.Upload(vertices);
    quadIndices.Upload(indices);
    glDisable(GL_CULL_FACE);
    gl::DrawTriangles(0, indices.size());
    glEnable(GL_CULL_FACE);
}

}  // namespace kerbside
