#include <algorithm>
#include <cmath>
#include <thread>

#include <benchmark/benchmark.h>

#include "game/database/GameDB.h"
#include "game/scenes/LoadingScene.h"
#include "platform/FramePacer.h"
#include "support/Autopilot.h"

namespace {

using benchmark::Counter;
using game::GameDB;
using game::SceneId;
using std::chrono::steady_clock;

constexpr int kWarmUpFrames = 3'000;

/// Stage 5 at high risk throughout, played by a hero who cannot die and never reaches the teleporter.
class BusyStage {
public:
    explicit BusyStage(const test::DriverOptions& options = {}) : driver(options) {
        GameDB.GODMODE = GameDB.STAGE_5_CLEARED = true;
        driver.startEscape(game::StageId::Stage_5);
        driver.finishCountdown();
        play(kWarmUpFrames);
    }

    void play(long long frames) {
        for (; frames > 0; --frames) {
            GameDB.CURRENTDISTANCESTAGE = 0;
            pilot_.play(1);
        }
        if (driver.level().gameState != game::GameState::Start)
            throw std::runtime_error("the stage has stopped");
    }

    test::LevelDriver driver;

private:
    test::Autopilot pilot_{driver};
};

/// The time includes the autopilot's. The argument is how many frames are played beforehand.
void logic(benchmark::State& state) {
    BusyStage stage;
    stage.play(state.range(0));
    double objects = 0;
    for (auto _ : state) {
        stage.play(1);
        const game::LevelView view = stage.driver.view();
        objects += static_cast<double>(view.actors.size() + view.particles.size() + view.platforms.size());
    }
    state.counters["objects"] = Counter(objects, Counter::kAvgIterations);
    state.counters["game_seconds"] = Counter(static_cast<double>(state.iterations()) / 60, Counter::kIsRate);
}
BENCHMARK(logic)->ArgName("after")->Arg(0)->Arg(100'000)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

/// How many times over the quads cover the screen.
double overdraw(const test::FakeRenderer::Batch& quads, platform::Size screen) {
    const auto shown = [](double start, double length, double limit) {
        return std::abs(std::clamp(start + length, 0.0, limit) - std::clamp(start, 0.0, limit)) / limit;
    };
    double sum = 0;
    for (const platform::Quad& quad : quads) {
        sum += shown(quad.target.x, quad.target.width, screen.width) *
               shown(quad.target.y, quad.target.height, screen.height);
    }
    return sum;
}

/// What a frame asks of the graphics device, and the time to play it and work that out.
void drawCalls(benchmark::State& state) {
    BusyStage stage;
    const test::FakeRenderer& renderer = stage.driver.renderer;
    double changes = 0, mostChanges = 0, quads = 0, covered = 0;
    for (auto _ : state) {
        stage.play(1);
        stage.driver.app().render(1);
        changes += static_cast<double>(renderer.batches.size());
        mostChanges = std::max(mostChanges, static_cast<double>(renderer.batches.size()));
        for (const test::FakeRenderer::Batch& batch : renderer.batches) {
            quads += static_cast<double>(batch.size());
            covered += overdraw(batch, renderer.screen);
        }
    }
    state.counters["texture_changes"] = Counter(changes, Counter::kAvgIterations);
    state.counters["most_texture_changes"] = mostChanges;
    state.counters["quads"] = Counter(quads, Counter::kAvgIterations);
    state.counters["overdraw"] = Counter(covered, Counter::kAvgIterations);
}
BENCHMARK(drawCalls)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

/// The work of drawing a frame's tree, between the last two frames (1) or as the last one left it (0). The
/// frame that is played before each picture is not timed.
void drawnFrame(benchmark::State& state) {
    BusyStage stage;
    const bool interpolated = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.play(1);
        state.ResumeTiming();
        stage.driver.app().render(interpolated ? 0.5 : 1);
    }
}
BENCHMARK(drawnFrame)
    ->ArgName("interpolated")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20'000)
    ->Unit(benchmark::kMicrosecond);

/// A whole frame through OpenGL. Reading the picture back makes the device finish it.
void wholeFrame(benchmark::State& state) {
    BusyStage stage({.realRenderer = true});
    for (auto _ : state) {
        stage.play(1);
        benchmark::DoNotOptimize(stage.driver.pixels());
    }
}
BENCHMARK(wholeFrame)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Runs and draws frames at the program's own pace until the loading screen has gone.
void loadAtRealPace(test::GameDriver& driver) {
    platform::FramePacer pacer(steady_clock::now());
    do {
        std::this_thread::sleep_until(pacer.nextFrameAt());
        driver.step(pacer.takeDueFrames(steady_clock::now()));
        benchmark::DoNotOptimize(driver.pixels());
    } while (driver.find<game::LoadingScene>());
}

/// From the request, made in the scene `from`, to the first finished picture of the loaded scene.
void sceneChange(benchmark::State& state, SceneId from, SceneId to) {
    test::LevelDriver driver({.realRenderer = true});
    // A costume adds a folder to what a stage loads.
    GameDB.HERO_ACTIVE = game::Costume::Zu_King;
    driver.startEscape(game::fromNumber<game::StageId>(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        driver.enter(from);
        benchmark::DoNotOptimize(driver.pixels());
        state.ResumeTiming();
        driver.all<game::Scene>().front()->changeScene(to);
        loadAtRealPace(driver);
    }
}

void byTheClock(benchmark::internal::Benchmark* run) {
    run->ArgName("stage")->Iterations(5)->MeasureProcessCPUTime()->UseRealTime()->Unit(
        benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(sceneChange, title, SceneId::Menu, SceneId::Title)->Apply(byTheClock)->Arg(1);
BENCHMARK_CAPTURE(sceneChange, menu, SceneId::Level, SceneId::Menu)->Apply(byTheClock)->Arg(5);
BENCHMARK_CAPTURE(sceneChange, level, SceneId::Menu, SceneId::Level)->Apply(byTheClock)->DenseRange(1, 5);

} // namespace
