// Whole cities of the real game and content: loading each one, and the busiest frames that each one draws.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <map>

#include "Budgets.h"
#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowNames.h"
#include "game/GameCenter.h"
#include "game/camera/CameraManager.h"
#include "playtest/Autoplayer.h"
#include "playtest/Session.h"
#include "sites/truck/Player.h"

namespace kerbside {
namespace {

using Steady = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& work) {
    const auto start = Steady::now();
    work();
    return std::chrono::duration<double>(Steady::now() - start).count();
}

bool CityIsOn() {
    return GameCenter::Instance().cityScene && !WindowManager::Instance().IsWindowOpen(WindowNames::LoginWindow);
}

/// Every city of the tables, in their order; the quick run takes the first two.
std::vector<int> CityIds() {
    std::vector<int> ids;
    for (const t_cityBean* city : BeanManager::Instance().GetAllCityBean()) ids.push_back(city->m_t_id);
    if (bench::Quick() && ids.size() > 2) ids.resize(2);
    return ids;
}

/// A change of city as the world map makes it, from the city before: the teardown, the loading screen (which frees
/// what the last city alone used), the building of the city from its model and its save, its first frame, and what
/// its first drawing costs beyond the next one. The loading screen's bar runs for a second of the virtual clock; its
/// frames are counted as they cost.
void CityLoading(benchmark::State& state) {
    playtest::Session game({.tutorialDone = true});
    if (!game.WaitUntil(CityIsOn, 10)) return state.SkipWithError("the first city did not load");
    game.Draw();
    GameCenter& center = GameCenter::Instance();

    struct Load {
        int city;
        double seconds, drawing;
    };
    std::vector<Load> loads;
    for (auto _ : state) {
        for (const int id : CityIds()) {
            if (id == GameData::Instance().commonData.CurCityId()) continue;
            const t_cityBean& row = *BeanManager::Instance().GetCityBean(id);
            double seconds = SecondsOf([&] {
                GameData::Instance().commonData.SetCurBigCityId(row.m_bigCityId);
                center.JumpCity(id, true);
            });
            for (int frame = 0; frame < playtest::Session::FramesIn(10) && !CityIsOn(); ++frame) {
                seconds += SecondsOf([&] { game.Step(); });
            }
            if (!CityIsOn()) return state.SkipWithError(fmt::format("city {} did not load", id).c_str());
            seconds += SecondsOf([&] { game.Step(); });
            // What the first drawing adds to an ordinary one: merging the scenery, and handing it to the driver.
            const auto draw = [&] {
                return SecondsOf([&] {
                    game.Draw();
                    benchmark::DoNotOptimize(Renderer::Get().ReadPixels());
                });
            };
            const double first = draw();
            const double drawing = std::max(first - draw(), 0.0);
            loads.push_back({id, seconds + drawing, drawing});
            state.SetIterationTime(seconds + drawing);
        }
    }
    if (loads.empty()) return;
    const Load& slowest = *std::ranges::max_element(loads, {}, &Load::seconds);
    state.counters["slowest_ms"] = slowest.seconds * 1000;
    state.counters["slowest_city"] = slowest.city;
    state.counters["its_drawing_ms"] = slowest.drawing * 1000;
    bench::ReportAtMost(fmt::format("loading a city, the slowest of {} (city {}; {:.0f} ms of it to merge its scenery)",
                                    loads.size(), slowest.city, slowest.drawing * 1000),
                        slowest.seconds * 1000, 150, "ms");
}
bench::Later cityLoading([] {
    benchmark::RegisterBenchmark("CityLoading", CityLoading)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
});

/// The autoplayer plays every city through by touches, and the frame is drawn every few seconds of the game, from
/// the main camera as it stands and again zoomed as far out as the player can: the first of each city is its overview,
/// from where the camera starts. The busiest of each city, shadow pass included.
void BusiestFrames(benchmark::State& state) {
    const double interval = bench::Quick() ? 20 : 3;
    playtest::Session game;
    const int cities = static_cast<int>(CityIds().size());
    playtest::Autoplayer player(game, playtest::Autoplayer::Manner::Keen);

    struct Busiest {
        FrameStats frame, asSeen;  // Zoomed out too; only as the camera stands.
        int shots = 0;
        std::string where;  // Of the frame with the most triangles.
    };
    std::map<int, Busiest> busiest;
    std::vector<double> drawSeconds;
    const auto shoot = [&](int city, bool overview) {
        Busiest& most = busiest[city];
        const std::string site = GameCenter::Instance().player ? GameCenter::Instance().player->targetBuidingName : "";
        const auto keep = [&](const FrameStats& frame, std::string_view view) {
            if (frame.triangles > most.frame.triangles) {
                most.where = overview ? fmt::format("its overview, {}", view)
                                      : fmt::format("{}, {}", site.empty() ? "the street" : site, view);
            }
            const auto keepMost = [&](FrameStats& kept) {
                kept = {std::max(kept.drawCalls, frame.drawCalls), std::max(kept.triangles, frame.triangles)};
            };
            keepMost(most.frame);
            if (view == "as seen") keepMost(most.asSeen);
            ++most.shots;
        };
        drawSeconds.push_back(SecondsOf([&] {
            keep(game.Draw(), "as seen");
            benchmark::DoNotOptimize(Renderer::Get().ReadPixels());
        }));
        const Camera* camera = Camera::Main();
        const float widest = CameraManager::Instance().cameraData.maxZoom;
        if (!camera || widest <= camera->FieldOfView()) return;
        const GameObject& eye = camera->Owner();
        game.viewpoint = playtest::Viewpoint{eye.Position(), eye.Position() + eye.Forward(), widest};
        keep(game.Draw(), "zoomed out");
        game.viewpoint.reset();
    };

    for (auto _ : state) {
        int shownCity = 0;
        double nextShot = 0;
        player.PlayUntil([&] {
            if (!CityIsOn()) return false;
            const int city = GameData::Instance().commonData.CurCityId();
            const double now = Time::Now(Clock::Real);
            const bool overview = city != std::exchange(shownCity, city);
            if (overview || now >= nextShot) {
                shoot(city, overview);
                nextShot = now + interval;
            }
            return std::ssize(player.Finished()) >= cities;
        });
    }

    int shots = 0;
    for (const auto& [city, most] : busiest) {
        shots += most.shots;
        bench::Report({.what = fmt::format("busiest frame of city {} ({} frames; {}; as seen {} calls, {:.1f}k)", city,
                                           most.shots, most.where, most.asSeen.drawCalls, most.asSeen.triangles / 1e3),
                       .budget = "150 calls, 150k triangles",
                       .measured = fmt::format("{} calls, {:.1f}k", most.frame.drawCalls, most.frame.triangles / 1e3),
                       .met = most.frame.drawCalls <= 150 && most.frame.triangles <= 150'000});
    }
    std::ranges::sort(drawSeconds);
    if (!drawSeconds.empty()) {
        const double median = drawSeconds[drawSeconds.size() / 2] * 1000;
        state.counters["median_draw_ms"] = median;
        bench::Report({.what = fmt::format("drawing a frame of play, the median of {}", drawSeconds.size()),
                       .measured = fmt::format("{:.3g} ms", median)});
    }
    state.counters["frames"] = shots;
}
bench::Later busiestFrames([] {
    benchmark::RegisterBenchmark("BusiestFrames", BusiestFrames)->Iterations(1)->Unit(benchmark::kSecond);
});

}  // namespace
}  // namespace kerbside
