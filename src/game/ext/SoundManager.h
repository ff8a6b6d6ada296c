#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/Clock.h"
#include "platform/Audio.h"

namespace game {

/// A request for a sound that was never added, or for the channel of one that is not playing.
class SoundError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Plays sounds by id and tracks the latest channel of each. Volumes run from 0 to 1, durations are seconds.
class SoundManager {
public:
    SoundManager(platform::Audio& audio, display::Clock& clock, platform::Bus bus);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void addSound(std::string_view id, std::shared_ptr<platform::Sound> sound);
    /// Forgets the sound without stopping its channel.
    void removeSound(std::string_view id);
    bool soundIsAdded(std::string_view id) const;
    bool soundIsPlaying(std::string_view id) const { return playing_.contains(id); }

    /// An earlier channel of the same id plays on, untracked. With no channel free nothing happens.
    void playSound(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0);
    void stopSound(std::string_view id);
    void stopAllSounds();

    /// Both end any running tween, and are audible even while the manager is muted.
    void setVolume(std::string_view id, double volume);
    void setGlobalVolume(double volume);

    /// Replaces the sound's running tween.
    void tweenVolume(std::string_view id, double volume = 0, double duration = 2);
    void crossFade(std::string_view outgoing, std::string_view incoming, double duration = 2,
                   double incomingVolume = 1, int incomingRepetitions = 1);

    void muteAll(bool mute = true);
    bool isMuted() const { return muted_; }

    platform::Channel& getSoundChannel(std::string_view id) const;
    platform::SoundTransform getSoundTransform(std::string_view id) const;
    /// The volume asked for, also while muted.
    double getSoundVolume(std::string_view id) const;

    void dispose();

private:
    struct Entry {
        std::shared_ptr<platform::Channel> channel;
        double volume = 1;
        display::Subscription tween{};
        display::Subscription delayedStop{};
    };

    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    Entry& playingEntry(std::string_view id);
    const Entry& trackedEntry(std::string_view id, std::string_view wanted, std::string_view assigned) const;
    void forget(std::string_view id);

    platform::Audio& audio_;
    display::Clock& clock_;
    platform::Bus bus_;
    ById<std::shared_ptr<platform::Sound>> sounds_;
    ById<std::shared_ptr<Entry>> playing_;
    bool muted_ = false;
};

} // namespace game
