/*
 * Plays an escape in tutorial mode through frames and touches, and checks when each text box
 * opens, which controls are released by then and how the hint and the arrow move. An open box
 * holds the game in the Pause state, so the tests wait for that state, check the text and tap the
 * box to go on. TUTORIAL_MODE is set before the escape starts.
 */
#include "LevelTest.h"
#include "game/database/TextDB.h"

namespace game {
namespace {

class Tutorial : public LevelTest {
protected:
    int awaitBox(std::string_view text) {
        const int frames = runUntil(GameState::Pause);
        EXPECT_TRUE(showsText(text)) << text;
        return frames;
    }

    /// In the middle of the text, which lies over the box.
    void tapBox() { tap({236, 98}); }

    // Asks by pushing a real jump, so the question itself takes a frame and a granted jump goes on
    // afterwards.
    bool steers() {
        push(Control::JumpUp);
        return hero().currentAction == HeroAction::Jump || view().powersuit.isChangingLine();
    }
};

TEST_F(Tutorial, LeadsThroughSevenBoxesAndLiftsItsLocksInTurn) {
    GameDB.TUTORIAL_MODE = true;
    startEscape();
    finishCountdown();
    EXPECT_EQ(awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_1), 23);
    tap(*find("tutorial_box_click"));

    // The frame of the tap has counted already.
    EXPECT_EQ(awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_2), 60 - 1);
    EXPECT_TRUE(find("tutorial_arrow_down"));
    tapBox();
    EXPECT_FALSE(steers());
    pause();
    EXPECT_FALSE(find("bg_pause"));

    awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_3);
    EXPECT_FALSE(find("tutorial_arrow_down"));
    tapBox();
    // The wait is 0 frames because this box is already open when the tap on the last one returns.
    EXPECT_EQ(awaitBox(TextDB::TUTORIAL_SEQUENCE_MOVE_1), 0);
    tapBox();
    EXPECT_TRUE(steers());
    push(Control::Shoot);
    // The tap that closed the box and the two pushes after it have used 3 of the 300 frames.
    EXPECT_EQ(awaitBox(TextDB::TUTORIAL_SEQUENCE_MOVE_2), 300 - 3);
    EXPECT_EQ(audio.timesPlayed("sfx_powersuitattack"), 0);
    tapBox();
    push(Control::Shoot);
    EXPECT_EQ(audio.timesPlayed("sfx_powersuitattack"), 1);

    awaitBox(TextDB::TUTORIAL_SEQUENCE_MOVE_3);
    EXPECT_TRUE(view().actors.empty());
    tapBox();
    runUntil([&] { return !view().actors.empty(); });

    awaitBox(TextDB::TUTORIAL_SEQUENCE_POWERSUIT_1);
    EXPECT_LE(view().hud.meter_current, 1);
    EXPECT_FALSE(GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED);
    tapBox();
    pause();
    EXPECT_TRUE(find("bg_pause"));
}

TEST_F(Tutorial, TheHintBlinksAndTheArrowBobs) {
    GameDB.TUTORIAL_MODE = true;
    startEscape();
    awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_1);
    tapBox();
    awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_2);

    ASSERT_TRUE(find("tutorial_box_click") && find("tutorial_arrow_down"));
    const display::Image& hint = *find("tutorial_box_click");
    const display::Image& arrow = *find("tutorial_arrow_down");
    const struct {
        int frame;
        double alpha;
        double y;
    } moments[] = {{10, 1, 180}, {15, 1, 175}, {25, 1, 175}, {30, 1, 180},
                   {35, 0, 180}, {40, 0, 180}, {45, 1, 175}, {80, 0, 175}};
    int now = 0;
    for (const auto& [frame, alpha, y] : moments) {
        // The exchange returns the last moment and stores this one, so only the difference is run:
        // 10, then 15 - 10 = 5, then 25 - 15 = 10.
        run(frame - std::exchange(now, frame));
        EXPECT_NEAR(hint.alpha, alpha, 1e-9) << frame;
        EXPECT_EQ(arrow.y, y) << frame;
    }
}

TEST_F(Tutorial, NoBoxOpensBeneathThePausePage) {
    GameDB.TUTORIAL_MODE = true;
    startEscape();
    awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_1);
    tapBox();

    // A later ride in the suit runs through the boxes again, and by then the pause button works.
    GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED = true;
    pause();
    // Longer than the 59 frames measured above between these two boxes, so a timer that ran on
    // beneath the page would show itself.
    run(100);
    tap("btn_resume");
    EXPECT_FALSE(find("tutorial_box_4"));
    awaitBox(TextDB::TUTORIAL_SEQUENCE_INTRO_2);
}

} // namespace
} // namespace game
