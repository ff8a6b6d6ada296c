#pragma once

#include <functional>
#include <map>

#include "game/play/Dice.h"
#include "support/FakeServices.h"

namespace test {

/// Plays the other end of the outside services: it answers the game's requests late, badly or never.
class FickleServices {
public:
    FickleServices(FakeServices& services, Dice& dice) : services_(services), dice_(dice) {}

    /// Call it once between two frames.
    void update();
    /// Answers that are under way die with the program that asked.
    void hangUp();

private:
    void changeMood();
    void answer(const std::string& request);
    void answerVideo();
    void answerSocial(platform::SocialNetwork::Notice success);
    void answerShare(platform::ShareListener listener);
    void answerSignIn();
    void answerInterstitial();
    void later(std::function<void()> notice);

    FakeServices& services_;
    Dice& dice_;
    long long now_ = 0;
    std::multimap<long long, std::function<void()>> underWay_;
};

} // namespace test
