#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "../tests/support/Shapes.h"
#include "Budgets.h"
#include "engine/core/Random.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticScenery.h"
#include "engine/scene/GameObject.h"
#include "playtest/Session.h"

namespace kerbside {
namespace {

void ReportBusiest(std::string what, const FrameStats& most) {
    bench::Report({.what = std::move(what),
                   .budget = "150 calls, 150k triangles",
                   .measured = fmt::format("{} calls, {:.1f}k", most.drawCalls, most.triangles / 1e3),
                   .met = most.drawCalls <= 150 && most.triangles <= 150'000});
}

/// A mesh of many small boxes within `size`, which stands on the ground.
std::shared_ptr<const Mesh> Cluster(int boxes, Vec3 size, RandomStream& random) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*BoxMesh(size), ComposeMatrix(kUp * size.y / 2.0f, kNoRotation, Vec3{1}));
    for (int i = 1; i < boxes; ++i) {
        const Vec3 place = Vec3{random.Value() - 0.5f, random.Value(), random.Value() - 0.5f} * size;
        mesh->Append(*BoxMesh(size / 6.0f), ComposeMatrix(place, kNoRotation, Vec3{1}), {random.Value(), 0.6f, 0.4f});
    }
    return mesh;
}

/// A town of 400 houses round a site with 60 figures of 7 parts, in 5 kinds, and 150 pieces of 15 kinds.
void BuildBusySite() {
    RandomStream random(1);
    auto& scenery = GameObject::Create("town").AddComponent<StaticScenery>();
    scenery.Place(BoxMesh({400, 0.01f, 400}, Color::FromHex(0x8fd463)), Mat4{1});
    const auto house = Cluster(100, {6, 7, 6}, random);
    for (int i = 0; i < 400; ++i) {
        const Vec3 place{i % 20 * 11 - 105, 0, i / 20 * 11 - 105};
        if (glm::length(place) > 18) scenery.Place(house, ComposeMatrix(place, kNoRotation, Vec3{1}));
    }
    for (const auto& [kinds, copies] : {std::pair{5 * 7, 12}, std::pair{15, 10}}) {
        for (int kind = 0; kind < kinds; ++kind) {
            const auto mesh = Cluster(6, Vec3{0.4f}, random);
            for (int i = 0; i < copies; ++i) {
                GameObject& object = GameObject::Create("part");
                object.SetPosition({random.Range(-7.0f, 7.0f), random.Value(), random.Range(-8.0f, 8.0f)});
                object.AddComponent<MeshRenderer>().SetMesh(mesh);
            }
        }
    }
}

/// The renderer alone at 540x960, with the camera moving, until the pixels are there.
void DrawBusySite(benchmark::State& state) {
    ResetGlobals();
    Global<GlWindow>();
    BuildBusySite();
    GameObject& camera = GameObject::Create("camera").AddComponent<Camera>().Owner();
    camera.SetPosition({0, 20, -24});
    camera.LookAt(Vec3{0});
    FrameStats most = Renderer::Get().DrawFrame();
    for (auto _ : state) {
        camera.RotateAround(Vec3{0}, kUp, 0.5f);
        const FrameStats frame = Renderer::Get().DrawFrame();
        benchmark::DoNotOptimize(Renderer::Get().ReadPixels());
        most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};
    }
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    ReportBusiest("a made-up town of 400 houses round 60 figures", most);
    ResetGlobals();
}
BENCHMARK(DrawBusySite)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The first city's street as ./play opens it, at 540x960, with the truck on its way: the drawing of each frame, from
/// the scene to the pixels. The game's own frames between them are not counted.
void DrawStreet(benchmark::State& state) {
    playtest::Session game;
    game.Wait(3);
    FrameStats most = game.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        game.Step();
        state.ResumeTiming();
        const FrameStats frame = game.Draw();
        benchmark::DoNotOptimize(Renderer::Get().ReadPixels());
        most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};
    }
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    ReportBusiest("the first city's street, with the truck on its way", most);
}
BENCHMARK(DrawStreet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace kerbside
