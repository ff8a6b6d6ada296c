#pragma once

#include <string>

namespace platform {

/// Asks the player to rate the game once enough launches, events and days have been counted.
class RatePrompt {
public:
    struct Setup {
        std::string appId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        int launches = 0;
        int events = 0;
        int days = 0;
    };

    virtual ~RatePrompt() = default;
    virtual void create(const Setup& setup) = 0;
    virtual bool ratedCurrentVersion() = 0;
    virtual void countLaunch() = 0;
    virtual void countEvent() = 0;
};

} // namespace platform
