#pragma once

#include <string_view>

#include "game/database/TextDB.h"
#include "game/scenes/Panel.h"

namespace game {

/// The band across which the laboratory's announcements scroll.
class NewsTicker : public Panel {
public:
    NewsTicker();

    /// The band opens after a short lead-in.
    void announce(std::string_view text, TextDB::NewsTime length);
    /// One frame. Returns whether the band has just closed.
    bool animate();

    /// Whether a text is scrolling.
    bool inNews() const { return inNews_; }
    void stopNewsEvent() { time_spawnnews = 0; }

    void setFrozen(bool frozen);

private:
    void open();
    void scroll();

    display::Clip* news_start;
    display::Clip* news_middle;
    display::Clip* news_end;
    display::TextField* textfield_news;

    /// The frames left of the lead-in, and of the scrolling.
    int countertime_spawnnews = 0;
    int time_spawnnews = 0;
    double dx_news = 0;
    bool inNews_ = false;
};

} // namespace game
