#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "display/Clip.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "platform/FramePacer.h"
#include "platform/FrameSchedule.h"
#include "support/LevelDriver.h"
#include "support/VirtualDisplay.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::FramePacer;
using Time = VirtualDisplay::Time;

constexpr double kMostDeviation = 0.25;
constexpr int kGameSeconds = 61;
/// More than any actor moves in a frame, and far less than the width of the screen.
constexpr double kActorReach = 10;

/// The quads of the last picture, by the part of a page that they show.
class DrawnQuads {
public:
    DrawnQuads(const FakeRenderer& renderer, const display::Stage& stage) : screen_(stage.toScreen()) {
        for (const FakeRenderer::Batch& batch : renderer.batches) {
            for (const platform::Quad& quad : batch) byPart_[keyOf(quad.source)].push_back(quad.target.x);
        }
    }

    /// Where a picture was drawn, in stage units, within `reach` of `near`: the place that most of the quads
    /// of its pieces there agree on. Null if none was drawn there.
    std::optional<double> xOf(const display::Image& image, double near, double reach) const {
        const display::Region& region = *image.texture();
        if (!region.pieces) return std::nullopt;
        const double scale = image.stageTransform().scaleX * screen_.scaleX;
        std::map<long long, int> votes;
        for (const display::Piece& piece : *region.pieces) {
            const auto found = byPart_.find(keyOf(piece.source));
            if (found == byPart_.end()) continue;
            for (const double target : found->second) {
                const double x = (target - piece.target.x * scale - screen_.shift.x) / screen_.scaleX;
                if (std::abs(x - near) <= reach) ++votes[std::llround(x * 1000)];
            }
        }
        if (votes.empty()) return std::nullopt;
        return std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first /
               1000.0;
    }

private:
    using Key = std::array<long long, 4>;

    static Key keyOf(const platform::Rect& r) {
        return {std::llround(r.x), std::llround(r.y), std::llround(r.width), std::llround(r.height)};
    }

    display::Transform screen_;
    std::map<Key, std::vector<double>> byPart_;
};

struct Sample {
    double seconds;
    double x;
};

/// What the screen shows at each refresh: where no picture came, the one before stays.
std::vector<Sample> atEveryRefresh(const std::vector<Sample>& pictures,
                                   std::chrono::duration<double> period) {
    std::vector<Sample> shown;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        shown.push_back(pictures[i]);
        if (i + 1 == pictures.size()) break;
        for (double t = pictures[i].seconds + period.count();
             t < pictures[i + 1].seconds - period.count() / 2; t += period.count())
            shown.push_back({t, pictures[i].x});
    }
    return shown;
}

/// The largest distance of a sample from the straight line that fits them best.
double deviationFromSteadyMotion(const std::vector<Sample>& samples) {
    double meanT = 0, meanX = 0;
    for (const Sample& s : samples) {
        meanT += s.seconds;
        meanX += s.x;
    }
    meanT /= static_cast<double>(samples.size());
    meanX /= static_cast<double>(samples.size());
    double covariance = 0, variance = 0;
    for (const Sample& s : samples) {
        covariance += (s.seconds - meanT) * (s.x - meanX);
        variance += (s.seconds - meanT) * (s.seconds - meanT);
    }
    const double slope = covariance / variance;
    double most = 0;
    for (const Sample& s : samples)
        most = std::max(most, std::abs(s.x - meanX - slope * (s.seconds - meanT)));
    return most;
}

struct ActorFrame {
    long long frame;
    double x;
};

/// The real game in stage 1, with a hero who cannot die and never reaches the exit, shown on a virtual
/// display. It notes the places of the floor strip and of the actors' art, as the game left them after each
/// frame and as each picture drew them.
class Shown : public platform::Application {
public:
    explicit Shown(VirtualDisplay& display) : display_(display) {
        game::GameDB.GODMODE = true;
        driver.startEscape(game::StageId::Stage_1);
        driver.finishCountdown();
        strip_ = driver.find(game::NameListDB::stagePicture(game::StageId::Stage_1, "layer1"));
        noteArrivals();
        arrived_.clear();
    }

    void frame() override {
        game::GameDB.CURRENTDISTANCESTAGE = 0;
        driver.app().frame();
        ++frames_;
        noteArrivals();
        if (!game::Game::sceneLevel) return;
        const double x = strip_->x;
        // The strip wraps back by a screen; counted on, its place runs straight.
        if (frames_ > 1 && x > lastX_) unwrap_ += lastX_ - driver.view().mapspeed - x;
        lastX_ = x;
        speeds.insert(driver.view().mapspeed);
        for (const game::Actor* actor : driver.view().actors) {
            if (const display::Clip* art = artOf(*actor))
                actorFrames[actor].push_back({frames_, art->stageTransform().shift.x});
        }
    }

    void render(double phase) override {
        driver.app().render(phase);
        const double seconds = std::chrono::duration<double>(display_.present() - Time{}).count();
        const DrawnQuads quads(driver.renderer, driver.stage());
        checkArrivals(quads);
        if (frames_ < 60 || seconds < settledFrom || !game::Game::sceneLevel) return;
        ++pictures;
        // A picture may show the game a frame behind it, but no farther: the strip within a step of its
        // latest place, an actor within a step of the floor's and its own.
        const double stripReach = driver.view().mapspeed + 1e-6;
        if (const auto x = quads.xOf(*strip_, strip_->x, stripReach))
            strip.push_back({seconds, *x + unwrap_});
        for (const game::Actor* actor : driver.view().actors) {
            const display::Clip* art = artOf(*actor);
            const auto x = art ? quads.xOf(*art, art->stageTransform().shift.x, kActorReach) : std::nullopt;
            if (x) actorPictures[actor].push_back({frames_, {seconds, *x}});
        }
    }

    void touch(const platform::TouchInput&) override {}
    bool keyPressed(platform::Key) override { return false; }
    void activate() override {}
    void deactivate() override {}
    void resize() override {}

    /// The largest deviation of an actor's drawn art from steady motion, over the stretches of at least a
    /// second in which the game moved it by the same step each frame; and how many stretches there were. Only
    /// the pictures shown within [from, to) seconds are judged.
    std::pair<double, int> actorDeviation(double from = 0, double to = 1e9) const {
        double most = 0;
        int stretches = 0;
        for (const auto& [actor, frames] : actorFrames) {
            std::size_t begin = 0;
            for (std::size_t i = 1; i <= frames.size(); ++i) {
                const bool goesOn = i < frames.size() && frames[i].frame == frames[i - 1].frame + 1 &&
                                    (i - begin < 2 || std::abs((frames[i].x - frames[i - 1].x) -
                                                               (frames[i - 1].x - frames[i - 2].x)) < 1e-9);
                if (goesOn) continue;
                if (i - begin >= 60) {
                    std::vector<Sample> samples;
                    for (const auto& [frame, sample] : actorPictures.count(actor)
                                                           ? actorPictures.at(actor)
                                                           : decltype(actorPictures)::mapped_type{}) {
                        if (frame > frames[begin].frame && frame <= frames[i - 1].frame &&
                            sample.seconds >= from && sample.seconds < to)
                            samples.push_back(sample);
                    }
                    if (samples.size() > 30) {
                        most = std::max(most, deviationFromSteadyMotion(samples));
                        ++stretches;
                    }
                }
                begin = i;
            }
        }
        return {most, stretches};
    }

    LevelDriver driver;
    /// Pictures shown before this, in seconds of the display's time, are not noted.
    double settledFrom = 0;
    /// After the first second.
    std::vector<Sample> strip;
    int pictures = 0;
    std::set<double> speeds;
    std::map<const game::Actor*, std::vector<ActorFrame>> actorFrames;
    std::map<const game::Actor*, std::vector<std::pair<long long, Sample>>> actorPictures;
    /// Pictures that came into view and were drawn in the first picture after where they stood. Any other is
    /// a failure.
    int arrivedInPlace = 0;

private:
    static const display::Clip* artOf(const game::Actor& actor) {
        if (!actor.showing()) return nullptr;
        for (const display::DisplayObject* child : actor.children()) {
            const auto* art = dynamic_cast<const display::Clip*>(child);
            if (art && art->visible && art->alpha > 0) return art;
        }
        return nullptr;
    }

    static bool drawn(const display::Image& image) {
        if (!image.showing() || !image.texture()->pieces) return false;
        for (const display::DisplayObject* object = &image; object; object = object->parent()) {
            if (object->alpha <= 0) return false;
        }
        return true;
    }

    /// The pictures that the last frame brought into view, whole, in parents that came with them or stood
    /// still.
    void noteArrivals() {
        std::map<const display::DisplayObject*, display::Point> places;
        for (const display::DisplayObject* object : driver.objects()) {
            if (object->showing()) places[object] = object->stageTransform().shift;
        }
        const auto placed = [&](const display::DisplayObject* object) {
            const auto before = placesBefore_.find(object);
            return before == placesBefore_.end() || before->second == places[object];
        };
        arrived_.clear();
        for (const auto& [object, place] : places) {
            const auto* image = dynamic_cast<const display::Image*>(object);
            if (!image || !drawn(*image) || placesBefore_.contains(image)) continue;
            const display::Rect bounds = image->stageBounds();
            bool check = bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= 450 && bounds.bottom() <= 300;
            for (const display::DisplayObject* up = image->parent(); up && check; up = up->parent())
                check = placed(up);
            if (check) arrived_.push_back(image);
        }
        placesBefore_ = std::move(places);
    }

    /// In the first picture after, each stands where the frame left it.
    void checkArrivals(const DrawnQuads& quads) {
        for (const display::Image* image : arrived_) {
            const auto x = quads.xOf(*image, image->stageTransform().shift.x, 1e-3);
            if (x) ++arrivedInPlace;
            if (!x) ADD_FAILURE() << image->texture()->name << " came into view elsewhere than it stands";
        }
        arrived_.clear();
    }

    std::map<const display::DisplayObject*, display::Point> placesBefore_;
    std::vector<const display::Image*> arrived_;
    VirtualDisplay& display_;
    display::Image* strip_ = nullptr;
    long long frames_ = 0;
    double lastX_ = 0, unwrap_ = 0;
};

struct Monitor {
    double hertz;
    bool vsync = true;
    /// The rate that the display tells, where it is not the real one; 0 where it says nothing.
    std::optional<double> told = std::nullopt;
    /// The display changes to this rate halfway.
    double laterHertz = 0;
    /// Presents come back this late, at most.
    std::chrono::microseconds lateness{600};
};

std::string nameOf(const testing::TestParamInfo<Monitor>& info) {
    const Monitor& monitor = info.param;
    std::string name = monitor.laterHertz > 0 ? fmt::format("{}To{}Hz", monitor.hertz, monitor.laterHertz)
                                              : fmt::format("{}Hz", monitor.hertz);
    if (monitor.told) name += *monitor.told > 0 ? fmt::format("Told{}", *monitor.told) : "ToldNothing";
    if (!monitor.vsync) name += "ByTheClock";
    if (monitor.lateness > std::chrono::milliseconds(1)) name += "OnABusyMachine";
    std::ranges::replace(name, '.', '_');
    return name;
}

class SmoothMotion : public testing::TestWithParam<Monitor> {};

/// The frame loop as it was: a picture only after a frame has run, of the game as it stands.
void drawAfterFrames(VirtualDisplay& display, Shown& shown) {
    const Time start = display.now();
    FramePacer pacer(start);
    while (display.now() - start < std::chrono::seconds(kGameSeconds)) {
        const int frames = pacer.takeDueFrames(display.now());
        for (int i = 0; i < frames; ++i) shown.frame();
        if (frames > 0) shown.render(1);
        display.sleepUntil(pacer.nextFrameAt());
    }
}

TEST_P(SmoothMotion, EveryPictureShowsTheScrollingAndTheActorsMovingSteadily) {
    const Monitor monitor = GetParam();
    VirtualDisplay display(monitor.hertz, monitor.vsync, std::chrono::microseconds(1500), monitor.lateness);
    Shown shown(display);
    const Time start = display.now();
    platform::FrameSchedule schedule(display, start, monitor.told.value_or(monitor.hertz), monitor.vsync);
    // The rate changes halfway, and the pictures of the quarter second after that are not judged: there the
    // pictures go from showing the game a whole frame behind, as at 60 Hz, to half a frame on average.
    const auto half = std::chrono::seconds(kGameSeconds / 2);
    const double changed = std::chrono::duration<double>(start + half - Time{}).count();
    while (display.now() - start < std::chrono::seconds(kGameSeconds)) {
        if (monitor.laterHertz > 0 && shown.settledFrom == 0 && display.now() - start >= half) {
            display.setHertz(monitor.laterHertz);
            shown.settledFrom = changed + 0.25;
        }
        schedule.drawNext(shown, [] { return false; });
    }

    ASSERT_EQ(shown.speeds, std::set<double>{4}) << "the floor did not scroll at one speed throughout";
    // A picture at each refresh, and in each the strip within a frame's step of its latest place: across a
    // wrap too, where it jumps back by a screen.
    double expectedPictures = (kGameSeconds - 1.1) * monitor.hertz;
    double deviation = 0;
    if (monitor.laterHertz > 0) {
        expectedPictures = (kGameSeconds / 2.0 - 1.1) * (monitor.hertz + monitor.laterHertz);
        std::vector<Sample> before, after;
        for (const Sample& sample : shown.strip) {
            if (sample.seconds < changed) before.push_back(sample);
            if (sample.seconds >= shown.settledFrom) after.push_back(sample);
        }
        deviation = std::max(deviationFromSteadyMotion(
                                 atEveryRefresh(before, std::chrono::duration<double>(1 / monitor.hertz))),
                             deviationFromSteadyMotion(atEveryRefresh(after, display.period())));
    } else {
        deviation = deviationFromSteadyMotion(atEveryRefresh(shown.strip, display.period()));
    }
    EXPECT_GE(shown.pictures, static_cast<int>(expectedPictures));
    EXPECT_EQ(shown.strip.size(), static_cast<std::size_t>(shown.pictures));
    EXPECT_LT(deviation, kMostDeviation);

    auto [actorDeviation, stretches] = shown.actorDeviation(0, monitor.laterHertz > 0 ? changed : 1e9);
    if (monitor.laterHertz > 0) {
        const auto [later, laterStretches] = shown.actorDeviation(shown.settledFrom);
        actorDeviation = std::max(actorDeviation, later);
        stretches = std::min(stretches, laterStretches);
    }
    EXPECT_GE(stretches, 3);
    EXPECT_LT(actorDeviation, kMostDeviation);
}

/// A display that tells the wrong rate, or none, is fitted by the presents that wait for it; one that changes
/// its rate is followed; and on a busy machine, where presents come back late by chance, it is the fit, not
/// the return, that says when a picture was shown.
INSTANTIATE_TEST_SUITE_P(
    Monitors, SmoothMotion,
    testing::Values(Monitor{.hertz = 59.94}, Monitor{.hertz = 60}, Monitor{.hertz = 75},
                    Monitor{.hertz = 120}, Monitor{.hertz = 144}, Monitor{.hertz = 165},
                    Monitor{.hertz = 144, .vsync = false}, Monitor{.hertz = 50},
                    Monitor{.hertz = 50, .told = 60}, Monitor{.hertz = 75, .told = 60},
                    Monitor{.hertz = 144, .told = 60}, Monitor{.hertz = 165, .told = 60},
                    Monitor{.hertz = 50, .told = 0}, Monitor{.hertz = 75, .told = 0},
                    Monitor{.hertz = 144, .told = 0}, Monitor{.hertz = 165, .told = 0},
                    Monitor{.hertz = 60, .laterHertz = 144},
                    Monitor{.hertz = 144, .told = 60, .lateness = std::chrono::microseconds(2000)}),
    nameOf);

TEST(SmoothMotion, DrawingOnlyAfterAFrameJuddersOnAFastMonitor) {
    for (const double hertz : {75.0, 144.0, 165.0}) {
        VirtualDisplay display(hertz, true);
        Shown shown(display);
        drawAfterFrames(display, shown);
        const double deviation = deviationFromSteadyMotion(atEveryRefresh(shown.strip, display.period()));
        EXPECT_GT(deviation, 1.5) << hertz << " Hz";
    }
}

/// The frame loop's schedule on a virtual display, for `seconds` of its time, or until `done`.
void show(VirtualDisplay& display, double hertz, platform::Application& application, double seconds) {
    const Time start = display.now();
    platform::FrameSchedule schedule(display, start, hertz, true);
    while (display.now() - start < std::chrono::duration<double>(seconds))
        schedule.drawNext(application, [] { return false; });
}

TEST(SmoothMotion, APausePageAndTheNextSceneAreDrawnWhereTheyStandFromTheirFirstPicture) {
    VirtualDisplay display(144, true);
    Shown shown(display);
    show(display, 144, shown, 2);
    const int inPlay = shown.arrivedInPlace;
    shown.driver.hold(LevelDriver::Control::Pause);
    show(display, 144, shown, 0.1);
    shown.driver.letGo(LevelDriver::Control::Pause);
    show(display, 144, shown, 1);
    ASSERT_TRUE(shown.driver.view().pausePage.visible);
    const int paused = shown.arrivedInPlace;
    shown.driver.all<game::Scene>().front()->changeScene(game::SceneId::Menu);
    show(display, 144, shown, 4);
    ASSERT_FALSE(game::Game::sceneLevel);

    EXPECT_GT(paused, inPlay);
    EXPECT_GT(shown.arrivedInPlace, paused + 10);
}

/// Plays a stage with the same touches at the same frames, and notes a summary of the whole tree after each.
class Recorded : public platform::Application {
public:
    Recorded() { driver.startEscape(game::StageId::Stage_2); }

    void frame() override {
        using Control = LevelDriver::Control;
        const long long n = static_cast<long long>(states.size());
        if (!touches) {
        } else if (n % 97 == 10) {
            driver.hold(Control::JumpUp);
        } else if (n % 97 == 25) {
            driver.letGo(Control::JumpUp);
        } else if (n % 61 == 5) {
            driver.hold(Control::Shoot);
        } else if (n % 61 == 30) {
            driver.letGo(Control::Shoot);
        }
        driver.app().frame();
        std::size_t state = 0;
        const auto mix = [&state](double value) { state = state * 1'000'003 + std::hash<double>{}(value); };
        for (const display::DisplayObject* object : driver.objects()) {
            for (const double value : {object->x, object->y, object->scaleX, object->scaleY,
                                       double(object->alpha), double(object->visible)})
                mix(value);
        }
        states.push_back(state);
    }

    void render(double phase) override {
        driver.app().render(phase);
        if (display) display->present();
    }

    void touch(const platform::TouchInput&) override {}
    bool keyPressed(platform::Key) override { return false; }
    void activate() override {}
    void deactivate() override {}
    void resize() override {}

    LevelDriver driver;
    bool touches = true;
    VirtualDisplay* display = nullptr;
    std::vector<std::size_t> states;
};

/// Only one game runs at a time.
std::vector<std::size_t> statesOf(bool touches, bool drawn) {
    constexpr std::size_t kFrames = 1800;
    Recorded run;
    run.touches = touches;
    VirtualDisplay display(144, true);
    if (drawn) {
        run.display = &display;
        platform::FrameSchedule schedule(display, display.now(), 144, true);
        while (run.states.size() < kFrames) schedule.drawNext(run, [] { return false; });
    }
    while (run.states.size() < kFrames) run.frame();
    run.states.resize(kFrames);
    return run.states;
}

TEST(SmoothMotion, ARecordedRunGoesThroughTheSameStatesWhetherOrNotItIsDrawnInBetween) {
    const std::vector<std::size_t> unseen = statesOf(true, false);
    EXPECT_EQ(statesOf(true, true), unseen);
    // The touches made a difference.
    EXPECT_NE(statesOf(false, false), unseen);
}

} // namespace
} // namespace test
