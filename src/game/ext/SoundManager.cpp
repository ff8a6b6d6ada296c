/*
 * Keeps two tables by id: the sounds that can be played, and an entry for each tracked channel
 * with its intended volume, tween and delayed stop. playSound() creates the entry, the volume and
 * fade calls work on it, and a stop or the end of the channel removes it. Muting sends 0 to the
 * channels but leaves the intended volumes alone, which is how unmuting can bring them back. Calls
 * that need an entry throw SoundError when the id is not playing.
 */
#include "game/ext/SoundManager.h"

#include <cmath>

#include <fmt/core.h>

namespace game {

SoundManager::SoundManager(platform::Audio& audio, display::Clock& clock, platform::Bus bus)
    : audio_(audio), clock_(clock), bus_(bus) {}

void SoundManager::addSound(std::string_view id, std::shared_ptr<platform::Sound> sound) {
    sounds_[std::string(id)] = std::move(sound);
}

void SoundManager::removeSound(std::string_view id) {
    if (!soundIsAdded(id)) throw SoundError("The sound you are trying to remove is not in the sound manager");
    sounds_.erase(sounds_.find(id));
    forget(id);
}

// A null sound counts as not added, even though its key is in the table.
bool SoundManager::soundIsAdded(std::string_view id) const {
    const auto found = sounds_.find(id);
    return found != sounds_.end() && found->second;
}

void SoundManager::playSound(std::string_view id, double volume, int repetitions, double panning) {
    if (!soundIsAdded(id)) {
        throw SoundError(
            fmt::format("The sound you are trying to play ({}) is not in the Sound Manager. Try adding it to "
                        "the Sound Manager first.",
                        id));
    }
    // The callback copies the table's own string, because the view passed in need not outlive this
    // call.
    const auto& [key, sound] = *sounds_.find(id);
    auto entry = std::make_shared<Entry>();
    entry->volume = volume;
    // Only the playing table owns an entry, so the notice of a replaced channel finds its own one gone.
    auto onComplete = [this, id = key, tracked = std::weak_ptr(entry)] {
        if (!tracked.expired()) forget(id);
    };
    entry->channel =
        audio_.play(sound, {bus_, repetitions, {muted_ ? 0 : volume, panning}, std::move(onComplete)});
    // Without a channel the table stays as it was, so an earlier channel of this id remains
    // tracked.
    if (entry->channel) playing_[key] = std::move(entry);
}

void SoundManager::stopSound(std::string_view id) {
    if (!soundIsPlaying(id)) return;
    playingEntry(id).channel->stop();
    forget(id);
}

void SoundManager::stopAllSounds() {
    for (const auto& [id, entry] : playing_) entry->channel->stop();
    playing_.clear();
}

void SoundManager::setVolume(std::string_view id, double volume) {
    Entry& entry = playingEntry(id);
    // The tween has to end first, or its next step would overwrite the new volume.
    entry.tween.cancel();
    entry.volume = volume;
    entry.channel->setTransform({volume});
}

void SoundManager::setGlobalVolume(double volume) {
    for (const auto& [id, entry] : playing_) setVolume(id, volume);
}

void SoundManager::tweenVolume(std::string_view id, double volume, double duration) {
    Entry& entry = playingEntry(id);
    // The start is the volume at the time of the call, so a new tween carries on from where a
    // replaced one stood. From 0.8 to 0, progress 0.25 gives 0.6.
    entry.tween = clock_.tween(duration, [this, &entry, from = entry.volume, volume](double progress) {
        entry.volume = std::lerp(from, volume, progress);
        // While muted, the fade still advances the stored volume, so unmuting joins it at its
        // current point instead of its start.
        if (!muted_) entry.channel->setTransform({entry.volume});
    });
}

// The outgoing sound must be playing, or playingEntry() throws.
void SoundManager::crossFade(std::string_view outgoing, std::string_view incoming, double duration,
                             double incomingVolume, int incomingRepetitions) {
    // A new sound starts silent; one already playing is not restarted and fades from its present
    // volume.
    if (!soundIsPlaying(incoming)) playSound(incoming, 0, incomingRepetitions);
    tweenVolume(outgoing, 0, duration);
    // The incoming sound may have found no free channel, which is no error.
    if (soundIsPlaying(incoming)) {
        tweenVolume(incoming, incomingVolume, duration);
        // It may also be on its way out from an earlier fade, whose stop would cut it off.
        playingEntry(incoming).delayedStop.cancel();
    }
    // The stop is kept in the outgoing entry, where a later fade back to that sound can cancel it.
    playingEntry(outgoing).delayedStop =
        clock_.delayCall(duration, [this, id = std::string(outgoing)] { stopSound(id); });
}

void SoundManager::muteAll(bool mute) {
    // Uses each entry's stored volume, so sounds at 0.3 and 0.8 return to their own levels.
    for (const auto& [id, entry] : playing_) entry->channel->setTransform({mute ? 0 : entry->volume});
    muted_ = mute;
}

platform::Channel& SoundManager::getSoundChannel(std::string_view id) const {
    return *trackedEntry(id, "soundChannel", "channel").channel;
}

platform::SoundTransform SoundManager::getSoundTransform(std::string_view id) const {
    return trackedEntry(id, "soundTransform", "transform").channel->transform();
}

double SoundManager::getSoundVolume(std::string_view id) const {
    return trackedEntry(id, "volume", "volume").volume;
}

// Drops the entries without calling stop() on their channels, unlike stopAllSounds().
void SoundManager::dispose() {
    sounds_.clear();
    playing_.clear();
}

SoundManager::Entry& SoundManager::playingEntry(std::string_view id) {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        throw SoundError(fmt::format("This sound (id = {} ) is not currently playing", id));
    }
    return *found->second;
}

const SoundManager::Entry& SoundManager::trackedEntry(std::string_view id, std::string_view wanted,
                                                      std::string_view assigned) const {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        throw SoundError(fmt::format(
            "You are trying to get a non-existent {}. Play the sound first in order to assign a {}.", wanted,
            assigned));
    }
    return *found->second;
}

void SoundManager::forget(std::string_view id) {
    if (const auto found = playing_.find(id); found != playing_.end()) playing_.erase(found);
}

} // namespace game
