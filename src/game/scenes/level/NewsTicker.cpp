/*
 * Takes an announcement through a lead-in, an opening band, the scrolling text and a closing band.
 * announce only loads the text, the pace and the lead-in counter; animate, called once a frame,
 * does the rest through open and scroll. inNews_ separates the two countdowns, and the closing
 * band plays after it has gone false.
 */
#include "game/scenes/level/NewsTicker.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/level/Clips.h"
#include "game/scenes/level/TextStyles.h"

namespace game {
namespace {

constexpr display::Point kBandAt{0, 30};
constexpr int kBandFramesPerSecond = 120;
constexpr double kTextY = 41;

struct Pace {
    int frames;
    double dx;
};

constexpr EnumArray<TextDB::NewsTime, Pace> kPaces{{
    {GameRecord::TIMENEWS_SHORT, -1.5},
    {GameRecord::TIMENEWS_MEDIUM, -1},
    {GameRecord::TIMENEWS_LONG, -0.5},
}};

} // namespace

NewsTicker::NewsTicker() {
    const auto addBand = [this](std::string_view name, Playback playback) {
        return addWaitingClip(*this, name, kBandAt, playback, kBandFramesPerSecond);
    };
    news_start = addBand(NameListDB::UI_NEWS_START, Playback::Once);
    news_middle = addBand(NameListDB::UI_NEWS_MIDDLE, Playback::Repeat);
    news_end = addBand(NameListDB::UI_NEWS_END, Playback::Once);
    textfield_news = addText({350, 40}, "", overlayStyle(14), {0, kTextY});
    textfield_news->visible = false;
}

void NewsTicker::announce(std::string_view text, TextDB::NewsTime length) {
    const Pace& pace = kPaces[length];
    countertime_spawnnews = GameDB.SPAWNTIMENEWS;
    time_spawnnews = pace.frames;
    dx_news = pace.dx;
    textfield_news->setText(text);
}

bool NewsTicker::animate() {
    // Opens only on the step from 1 to 0, so an idle ticker stays shut. The text takes its first
    // step in the same frame.
    if (!inNews_ && countertime_spawnnews > 0 && --countertime_spawnnews == 0) open();
    if (inNews_) scroll();
    return putAwayAtEnd(*news_end);
}

void NewsTicker::open() {
    inNews_ = true;
    textfield_news->x = GameDB.GAMEWIDTH;
    textfield_news->visible = true;
    replay(*news_start);
}

void NewsTicker::scroll() {
    textfield_news->x += dx_news;
    if (putAwayAtEnd(*news_start)) replay(*news_middle);
    // stopNewsEvent sets this counter to 0, so the next call falls through and closes the band.
    if (--time_spawnnews > 0) return;
    inNews_ = false;
    textfield_news->visible = false;
    // A text cut short may end while the opening clip still plays, so both clips are put away.
    stopAndHide(*news_start);
    stopAndHide(*news_middle);
    replay(*news_end);
}

void NewsTicker::setFrozen(bool frozen) {
    for (display::Clip* clip : {news_start, news_middle, news_end}) game::setFrozen(*clip, frozen);
}

} // namespace game
