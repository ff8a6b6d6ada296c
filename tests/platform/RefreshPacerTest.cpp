#include <gtest/gtest.h>

#include "platform/RefreshPacer.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Each case on a virtual display is run so many times, each with another run of chance.
constexpr unsigned kRuns = 10;

struct Foretold {
    std::chrono::duration<double, std::micro> earliest{1e9}, latest{-1e9};
    double hertz = 0;

    std::chrono::duration<double, std::micro> spread() const { return latest - earliest; }
};

/// Presents that wait for the refresh, with a display that changes its rate to `laterHertz` after 2 s.
Foretold foretell(unsigned seed, double hertz, double toldHertz, double laterHertz = 0) {
    // Where the refresh is short, the machine draws and presents fast enough for it.
    const bool fast = std::max(hertz, laterHertz) > 400;
    test::VirtualDisplay display(hertz, true, std::chrono::microseconds(fast ? 500 : 1500),
                                 std::chrono::microseconds(fast ? 200 : 600));
    display.setSeed(seed);
    const FramePacer::Time start = display.now();
    RefreshPacer pacer(start, toldHertz, true);
    bool changed = false;
    Foretold foretold;
    while (display.now() - start < (laterHertz > 0 ? 6s : 4s)) {
        const bool late = pacer.drawAt() > display.now();
        display.sleepUntil(pacer.drawAt());
        const FramePacer::Time begun = display.now();
        const FramePacer::Time expected = pacer.nextPictureAt();
        const FramePacer::Time shown = display.present();
        pacer.presented(begun, display.now());
        if (laterHertz > 0 && !changed && display.now() - start > 2s) {
            display.setHertz(laterHertz);
            changed = true;
        }
        // A picture drawn late on purpose, to see whether presents wait, may miss its refresh.
        if (display.now() - start < (changed ? 4s : 1s) || late) continue;
        const std::chrono::duration<double, std::micro> early = shown - expected;
        foretold.earliest = std::min(foretold.earliest, early);
        foretold.latest = std::max(foretold.latest, early);
    }
    foretold.hertz = 1 / pacer.period().count();
    return foretold;
}

TEST(RefreshPacer, FindsTheRateOfPresentsThatWaitWhateverTheDisplayTells) {
    for (const double hertz :
         {24.0, 30.0, 50.0, 59.94, 75.0, 120.0, 144.0, 165.0, 240.0, 360.0, 480.0, 540.0}) {
        for (const double told : {60.0, 0.0, hertz}) {
            for (unsigned seed = 1; seed <= kRuns; ++seed) {
                const Foretold foretold = foretell(seed, hertz, told);
                SCOPED_TRACE(testing::Message() << hertz << " Hz, told " << told << ", run " << seed);
                EXPECT_NEAR(foretold.hertz, hertz, hertz / 1000);
                // Presents come back up to 600 µs late: the return alone would be as far off.
                EXPECT_LT(foretold.spread().count(), 300);
                EXPECT_LT(foretold.latest.count(), 300);
                EXPECT_GT(foretold.earliest.count(), -1000);
            }
        }
    }
}

TEST(RefreshPacer, FollowsADisplayThatChangesItsRate) {
    // A change so small that the line is not lost, as of a clock that drifts, is followed too: the fit is of
    // the last few seconds only.
    for (const auto& [from, to] : {std::pair{60.0, 144.0},
                                   {144.0, 60.0},
                                   {60.0, 120.0},
                                   {120.0, 60.0},
                                   {165.0, 24.0},
                                   {60.0, 60.06}}) {
        for (unsigned seed = 1; seed <= kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << from << " to " << to << " Hz, run " << seed);
            const Foretold foretold = foretell(seed, from, from, to);
            EXPECT_NEAR(foretold.hertz, to, std::min(to / 1000, std::abs(to - from) / 10));
            // The small change is followed as the fit moves on, and foretold a little off meanwhile.
            EXPECT_LT(foretold.spread().count(), std::abs(to - from) > 1 ? 300 : 1000);
        }
    }
}

struct Shown {
    int pictures = 0;
    int heldBack = 0;
    /// Pictures shown half a refresh or more from when the pacer foretold them.
    int foretoldWrong = 0;
};

/// Pictures presented on `display` for `span` of its time, held back where the pacer paces them by the clock.
/// The picture numbered `slow`, if any, takes 8 ms longer to draw, and every one takes `slower` longer.
Shown showFor(test::VirtualDisplay& display, RefreshPacer& pacer, std::chrono::duration<double> span,
              int slow = -1, std::chrono::microseconds slower = {}) {
    Shown shown;
    for (const FramePacer::Time end = display.now() + std::chrono::round<FramePacer::Time::duration>(span);
         display.now() < end; ++shown.pictures) {
        if (pacer.pacedByClock()) ++shown.heldBack;
        display.sleepUntil(pacer.drawAt());
        const FramePacer::Time begun = display.now();
        const FramePacer::Time foretold = pacer.nextPictureAt();
        if (shown.pictures == slow) display.sleepUntil(display.now() + 8ms);
        if (slower.count() > 0) display.sleepUntil(display.now() + slower);
        const std::chrono::duration<double> off = display.present() - foretold;
        if (std::abs(off / display.period()) >= 0.5) ++shown.foretoldWrong;
        pacer.presented(begun, display.now());
    }
    return shown;
}

/// Draws pictures on `display` until `end`, as the program's loop does: `before` runs ahead of each one,
/// given its number, as the loop's own work or whatever changes meanwhile, and the picture takes `dearer` of
/// that number longer to draw.
template <typename Before, typename Dearer>
void drawUntil(test::VirtualDisplay& display, RefreshPacer& pacer, FramePacer::Time end, Before before,
               Dearer dearer) {
    for (int picture = 0; display.now() < end; ++picture) {
        before(picture);
        display.sleepUntil(pacer.drawAt());
        const FramePacer::Time begun = display.now();
        display.sleepUntil(display.now() + dearer(picture));
        display.present();
        pacer.presented(begun, display.now());
    }
}

TEST(RefreshPacer, KeepsToPresentsThatWaitOnAMachineBusyWithOtherWork) {
    for (const double told : {60.0, 0.0, 144.0}) {
        // A late picture woken late by a hiccup may miss its refresh, and a wrong verdict is rare: these
        // cases are run with more runs of chance.
        for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << "told " << told << ", run " << seed);
            test::VirtualDisplay display(144, true);
            display.setSeed(seed);
            // Woken late by up to most of a refresh, the program draws a picture whose present comes back a
            // moment after the last.
            display.setHiccups(0.2, std::chrono::microseconds(6500));
            RefreshPacer pacer(display.now(), told, true);
            const Shown shown = showFor(display, pacer, 60s);
            EXPECT_EQ(shown.heldBack, 0);
            // Some pictures that were begun late miss their refresh; one whose present came back late does
            // not move the refresh foretold for the next.
            EXPECT_LT(shown.foretoldWrong, shown.pictures / 25);
            EXPECT_NEAR(1 / pacer.period().count(), 144, 144.0 / 100);
        }
    }
}

TEST(RefreshPacer, KeepsToAFastMonitorWhoseRefreshIsNotKnownYet) {
    // Until the line holds, a picture is late by a part of how long the pictures begun at once take to come
    // back, which is a refresh, rather than of a line fitted to the few presents since the start. The
    // presents of this machine come back late by up to a third of the refresh: a wrong verdict is rare, and
    // these cases are run with more runs of chance.
    for (const double told : {60.0, 0.0}) {
        for (unsigned seed = 1; seed <= 8 * kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << "told " << told << ", run " << seed);
            test::VirtualDisplay display(480, true, 1000us, 600us);
            display.setSeed(seed);
            RefreshPacer pacer(display.now(), told, true);
            showFor(display, pacer, 2s);
            EXPECT_EQ(showFor(display, pacer, 2s).heldBack, 0);
        }
    }
}

TEST(RefreshPacer, FindsWhetherPresentsWaitOnAMachineWhoseTimesNeverVary) {
    // Where the latencies do not vary at all, a late picture is still late enough to tell.
    for (const double hertz : {60.0, 144.0}) {
        for (const bool waits : {true, false}) {
            for (const double told : {hertz, 60.0, 0.0}) {
                SCOPED_TRACE(testing::Message()
                             << hertz << " Hz told " << told << (waits ? ", waiting" : ""));
                test::VirtualDisplay display(hertz, waits, 1500us, 0us);
                RefreshPacer pacer(display.now(), told, true);
                showFor(display, pacer, 3s);
                const Shown shown = showFor(display, pacer, 2s);
                EXPECT_EQ(shown.heldBack, waits ? 0 : shown.pictures);
                // By the clock at the told rate, or at 60, and one picture more a second.
                EXPECT_NEAR(shown.pictures, waits ? 2 * hertz : 2 * (told > 0 ? told : 60) + 2, 3);
            }
        }
    }
}

TEST(RefreshPacer, DrawsThePictureAfterARestartForThatMomentAndThoseAfterItAtTheirRefresh) {
    // On a display slower than half the told rate, once the fit has found it, the refresh after the last is
    // later: the game would resume with the frames of a refresh run at once. On one faster than told, it is
    // earlier, and the game would be shown behind the last picture before the pause.
    for (const double hertz : {24.0, 144.0}) {
        SCOPED_TRACE(testing::Message() << hertz << " Hz told 60");
        test::VirtualDisplay display(hertz, true);
        RefreshPacer pacer(display.now(), 60, true);
        showFor(display, pacer, 3s);
        const FramePacer::Time now = display.now() + 1s;
        pacer.restart(now);
        EXPECT_EQ(pacer.nextPictureAt(), now);
        // The pause was shorter than the span of the fit: the pictures after it, but for that first one, are
        // foretold at their refresh, not from a line of presents counted before the pause and after it from
        // different refreshes.
        display.sleepUntil(now);
        EXPECT_LE(showFor(display, pacer, 1s).foretoldWrong, 1);
    }
}

TEST(RefreshPacer, ForetellsNoPictureAfterSlowOnesLaterThanItIsShown) {
    // Eight pictures in a row take 40 ms longer to draw, as where a screen loads: those after them are shown
    // at the next refresh again, and none is foretold later, which would show the game ahead of its time.
    for (unsigned seed = 1; seed <= kRuns; ++seed) {
        test::VirtualDisplay display(144, true);
        display.setSeed(seed);
        RefreshPacer pacer(display.now(), 144, true);
        showFor(display, pacer, 2s);
        for (int picture = 0; picture < 16; ++picture) {
            SCOPED_TRACE(testing::Message() << "run " << seed << ", picture " << picture);
            display.sleepUntil(pacer.drawAt());
            const FramePacer::Time begun = display.now();
            const FramePacer::Time foretold = pacer.nextPictureAt();
            if (picture < 8) display.sleepUntil(display.now() + 40ms);
            const FramePacer::Time shown = display.present();
            pacer.presented(begun, display.now());
            if (picture < 8) continue;
            EXPECT_LT(std::chrono::duration<double>(foretold - shown), display.period() / 2);
        }
    }
}

TEST(RefreshPacer, GoesBackToTheRefreshWhenPresentsThatCameBackAtOnceWaitAgain) {
    struct Monitor {
        double hertz;
        std::chrono::microseconds drawing, lateness;
        /// Where drawing takes longer than a refresh, a picture is shown at every second one; a late one that
        /// misses its refresh costs a picture, and may put those after it a refresh off the line, which is
        /// then fitted anew: how far the pictures of two seconds and the fitted rate may be off.
        double picturesASecond;
        int within = 2;
        double rateWithin = 1.0 / 1000;
    };
    // Monitors of other rates than the told one, even so fast that a picture late by a sixth of the told
    // refresh misses its own, one that rounds its rate, and one that tells the truth. The fastest are whole
    // multiples of the told rate, so that the clock keeps in step with their refreshes, on a machine that
    // draws fast enough for them, or on one that takes two of them. A wrong verdict here is rare: these cases
    // are run with more runs of chance.
    const Monitor monitors[] = {
        {144, 1500us, 600us, 144},
        {240, 1500us, 600us, 240},
        {480, 500us, 200us, 480},
        {540, 500us, 200us, 540},
        {360, 4500us, 300us, 180, 10, 1.0 / 250},
        {59.94, 1500us, 600us, 59.94},
        {60, 1500us, 600us, 60},
    };
    for (const Monitor& monitor : monitors) {
        // Covered for so long, the window is shown again at another moment between the pictures tried at
        // once.
        for (const double seconds : {3.0, 3.5, 4.5}) {
            for (unsigned seed = 1; seed <= 8 * kRuns; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << monitor.hertz << " Hz told 60, drawing in " << monitor.drawing.count()
                             << " us, covered for " << seconds << " s, run " << seed);
                test::VirtualDisplay display(monitor.hertz, true, monitor.drawing, monitor.lateness);
                display.setSeed(seed);
                RefreshPacer pacer(display.now(), 60, true);
                EXPECT_EQ(showFor(display, pacer, 2s).heldBack, 0);
                // A window that is covered may have its presents come back at once: they are paced at the
                // told rate, and one more a second, but for the score or so drawn while that is found, and as
                // many again now and then, where two pictures in a row come back unlike the others by chance.
                // One of those drawn while it is found is slow, and is kept with the latencies.
                display.setVsync(false);
                const Shown covered = showFor(display, pacer, std::chrono::duration<double>(seconds),
                                              4 + static_cast<int>(seed % 16));
                EXPECT_GT(covered.pictures, seconds * 61 + 12);
                EXPECT_LT(covered.pictures, seconds * 61 + 45);
                EXPECT_GT(covered.heldBack, seconds * 55);
                // Shown again, it waits for the refresh, and so do the pictures within a second and a little.
                display.setVsync(true);
                showFor(display, pacer, 1.1s);
                const Shown again = showFor(display, pacer, 2s);
                EXPECT_EQ(again.heldBack, 0);
                EXPECT_NEAR(again.pictures, 2 * monitor.picturesASecond, monitor.within);
                // Where drawing takes two refreshes, the fit is of those two, or of the refresh itself where
                // a picture in the fit missed one.
                const double fitted = 1 / pacer.period().count();
                EXPECT_LT(
                    std::min(std::abs(fitted - monitor.picturesASecond), std::abs(fitted - monitor.hertz)),
                    monitor.picturesASecond * monitor.rateWithin)
                    << fitted;
            }
        }
    }
}

TEST(RefreshPacer, CountsALatePictureFromWhereTheLoopBeginsOneAtOnce) {
    // After each present the loop handles what came in for 150 us before it can begin the next picture, more
    // than the least delay of a late picture at 480 Hz, and most of it at 144. Counted from the return, a
    // late picture would begin about where those begun at once do, and come back as long after its beginning
    // as they do, as if presents did not wait. Presents that do not wait are still found so.
    for (const auto& [hertz, vsync] : {std::pair{480.0, true}, {144.0, true}, {144.0, false}}) {
        for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << hertz << " Hz, waiting " << vsync << ", run " << seed);
            test::VirtualDisplay display(hertz, vsync, 1500us, 50us);
            display.setSeed(seed);
            RefreshPacer pacer(display.now(), 60, true);
            Shown shown;
            const FramePacer::Time start = display.now();
            drawUntil(
                display, pacer, start + 4s,
                [&](int) {
                    display.sleepUntil(display.now() + 150us);
                    const bool counted = display.now() > start + 2s;
                    shown.pictures += counted;
                    shown.heldBack += counted && pacer.pacedByClock();
                },
                [](int) { return 0us; });
            EXPECT_EQ(shown.heldBack, vsync ? 0 : shown.pictures);
        }
    }
}

TEST(RefreshPacer, PacesPresentsThatDoNotWaitByTheClockWhereDrawingTakesTwoCostsByTurns) {
    // Drawing takes one cost and another by turns, as where every other picture runs a frame of the game.
    // Were every other picture drawn late until the evidence settles, each late one would take the same cost,
    // each one begun at once the other, and none would tell anything: the pictures would be drawn at once for
    // good.
    struct Machine {
        std::chrono::microseconds drawing, dearer, loopWork;
    };
    for (const auto& [drawing, dearer, loopWork] :
         {Machine{4000us, 1000us, 0us}, Machine{1500us, 500us, 150us}}) {
        for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << drawing.count() << " us and " << (drawing + dearer).count()
                                            << " us by turns, run " << seed);
            test::VirtualDisplay display(60, false, drawing, 50us);
            display.setSeed(seed);
            RefreshPacer pacer(display.now(), 60, true);
            int pictures = 0;
            const FramePacer::Time start = display.now();
            drawUntil(
                display, pacer, start + 8s,
                [&, work = loopWork](int) {
                    display.sleepUntil(display.now() + work);
                    pictures += display.now() > start + 3s;
                },
                [extra = dearer](int picture) { return picture % 2 == 1 ? extra : 0us; });
            EXPECT_LE(pictures, 5 * 66);
        }
    }
}

TEST(RefreshPacer, KeepsToAFastMonitorWhereDrawingTakesSeveralRefreshesAndMoreOrFewerByTurns) {
    // Told 60, no present comes back at the refresh after the last. At 480 Hz drawing takes 3.3 to 4.8 ms,
    // two refreshes or three, and the fit starts anew at a half or a third of the middle interval. Where
    // presents come back late by up to 600 us, most of a third of the refresh, each interval is as late as
    // two presents are, but the presents themselves lie within a quarter of a refresh of their line. A late
    // picture misses its refresh more often there, and a wrong verdict comes in about one run in ten. At
    // 240 Hz drawing takes 9 to 13 ms, three refreshes or four: until the line holds, a picture late by a
    // quarter of the middle latency would miss its refresh and come back among the latencies of those begun
    // at once, but they are whole numbers of the refresh, and it is late by a part of that. At 480 Hz where
    // drawing takes 5.4 to 7.4 ms, three refreshes or four, the middle interval may be four, and the fit
    // starts anew at a quarter of it; where the middle latency is four, one of three that came back a little
    // late lies within a quarter of it, and until the line holds, a picture late by a quarter of four
    // refreshes would come back at the next one, as if presents did not wait. At 540 Hz drawing takes most of
    // a refresh, and with presents up to 600 us late, one refresh or two: a late picture is late after where
    // those begun at once were begun, not after where the late ones were, which would make it later after a
    // run of them, and have it miss its refresh more often.
    struct Machine {
        double hertz;
        std::chrono::microseconds drawing, drawingSpread, lateness;
        double mostPacedByClock;
        int leastPictures;
    };
    for (const auto& [hertz, drawing, drawingSpread, lateness, mostPacedByClock, leastPictures] : {
             Machine{480, 3300us, 1500us, 50us, 0, 2 * 180},
             Machine{480, 3300us, 1500us, 600us, 1.0 / 5, 2 * 170},
             Machine{240, 9000us, 4000us, 300us, 0, 2 * 70},
             Machine{480, 5400us, 2000us, 50us, 0, 2 * 110},
             Machine{540, 1500us, 0us, 600us, 1.0 / 16, 2 * 360},
         }) {
        const unsigned runs = 16 * kRuns;
        unsigned pacedByClock = 0;
        for (unsigned seed = 1; seed <= runs; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << hertz << " Hz, late by up to " << lateness.count() << " us, run " << seed);
            test::VirtualDisplay display(hertz, true, drawing, lateness);
            display.setSeed(seed);
            display.setDrawingSpread(drawingSpread);
            RefreshPacer pacer(display.now(), 60, true);
            showFor(display, pacer, 1.1s);
            const Shown shown = showFor(display, pacer, 2s);
            if (shown.heldBack > 0) {
                ++pacedByClock;
                continue;
            }
            EXPECT_GT(shown.pictures, leastPictures);
        }
        EXPECT_LE(pacedByClock, runs * mostPacedByClock)
            << hertz << " Hz, late by up to " << lateness.count() << " us";
    }
}

TEST(RefreshPacer, ForetellsAWindowShownAgainWithoutTheReturnsFoundNotToWait) {
    // Where the line is lost after the window is shown again, it is fitted anew from presents that wait, not
    // from those that came back at once while the window was covered: once they are found not to wait, the
    // count of presents off the line starts anew, and it takes as many since as are fitted from.
    for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
        SCOPED_TRACE(testing::Message() << "run " << seed);
        test::VirtualDisplay display(144, true);
        display.setSeed(seed);
        RefreshPacer pacer(display.now(), 60, true);
        showFor(display, pacer, 2s);
        display.setVsync(false);
        showFor(display, pacer, 3.5s);
        display.setVsync(true);
        showFor(display, pacer, 0.3s);
        EXPECT_EQ(showFor(display, pacer, 0.8s).foretoldWrong, 0);
    }
}

TEST(RefreshPacer, GoesBackToAFastMonitorWhereDrawingVariesByAboutARefresh) {
    // At 480 Hz told 60 the clock keeps in step with the refreshes, and drawing takes one and a half to two
    // of them. Shown again, the pictures paced by the clock come back within the spread of those kept while
    // the window was covered, but most as long after their beginning as one another: only that they no
    // longer vary shows that presents wait again.
    for (const double seconds : {3.0, 3.5, 4.5}) {
        for (unsigned seed = 1; seed <= 8 * kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << "covered for " << seconds << " s, run " << seed);
            test::VirtualDisplay display(480, true, 3000us, 50us);
            display.setSeed(seed);
            display.setDrawingSpread(1200us);
            RefreshPacer pacer(display.now(), 60, true);
            showFor(display, pacer, 2s);
            display.setVsync(false);
            showFor(display, pacer, std::chrono::duration<double>(seconds));
            display.setVsync(true);
            showFor(display, pacer, 1.1s);
            EXPECT_EQ(showFor(display, pacer, 2s).heldBack, 0);
        }
    }
}

TEST(RefreshPacer, GoesBackToAFastMonitorWhereDrawingTakesThreeCostsByTurns) {
    // At 480 Hz told 60, drawing takes 2, 4 and 6 ms by turns: while the window is covered the latencies lie
    // 2 ms apart, and once it is shown again on whole numbers of the refresh. Paced by the clock, a picture
    // late by a sixth of the told refresh, 2.8 ms, would miss its own refresh, come back among the latencies
    // of another cost, and tell nothing; it is late by a part of the refresh that the latencies lie on. Shown
    // again, the window goes back to the refresh, 240 pictures a second, rather than the clock's 61.
    for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
        SCOPED_TRACE(testing::Message() << "run " << seed);
        test::VirtualDisplay display(480, true, 2000us, 50us);
        display.setSeed(seed);
        RefreshPacer pacer(display.now(), 60, true);
        int pictures = 0;
        const FramePacer::Time start = display.now();
        drawUntil(
            display, pacer, start + 8s,
            [&](int) {
                display.setVsync(display.now() < start + 2s || display.now() >= start + 5s);
                pictures += display.now() > start + 6s;
            },
            [](int picture) { return picture % 3 * 2000us; });
        EXPECT_GT(pictures, 2 * 120);
    }
}

TEST(RefreshPacer, KeepsToTheClockWhereDrawingGetsDearerAsAScreenFillsAndCheapAgain) {
    // Presents do not wait, and drawing gets dearer by an eighth of a millisecond a second for eight seconds,
    // then cheap again, four times over. Cheaper drawing steadies nothing: its pictures come back sooner than
    // those before them did. Now and then a few pictures are drawn at once while that is found; on average
    // fewer than a picture a second.
    int atOnce = 0;
    for (unsigned seed = 1; seed <= kRuns; ++seed) {
        test::VirtualDisplay display(60, false, 2000us, 300us);
        display.setSeed(seed);
        display.setDrawingSpread(300us);
        RefreshPacer pacer(display.now(), 60, true);
        showFor(display, pacer, 3s);
        for (int filled = 0; filled < 32; ++filled) {
            const Shown shown = showFor(display, pacer, 1s, -1, (filled % 8) * 125us);
            atOnce += shown.pictures - shown.heldBack;
        }
    }
    EXPECT_LT(atOnce, static_cast<int>(kRuns) * 32);
}

TEST(RefreshPacer, GoesBackToTheRefreshWhereDrawingGotFasterWhileTheWindowWasCovered) {
    // The latencies kept while the window was covered are of slower drawing: pictures that come back sooner
    // than they do show that they no longer tell how long drawing takes.
    for (unsigned seed = 1; seed <= kRuns; ++seed) {
        SCOPED_TRACE(testing::Message() << "run " << seed);
        test::VirtualDisplay display(240, true);
        display.setSeed(seed);
        RefreshPacer pacer(display.now(), 60, true);
        showFor(display, pacer, 2s);
        display.setVsync(false);
        showFor(display, pacer, 3s, -1, 4000us);
        showFor(display, pacer, 0.5s);
        display.setVsync(true);
        showFor(display, pacer, 2s);
        EXPECT_EQ(showFor(display, pacer, 2s).heldBack, 0);
    }
}

} // namespace
} // namespace platform
