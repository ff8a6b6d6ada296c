/*
 * Plays frames in whole-number time: each tick adds the clip's rate, and a frame lasts
 * kFramesPerSecond units, so at 12 a second it changes every five ticks.
 */
#include "display/Clip.h"

#include <algorithm>

#include "display/Stage.h"

namespace display {

Clip::Clip(Frames frames, int framesPerSecond)
    : Image(frames->front()), frames_(std::move(frames)), framesPerSecond_(framesPerSecond) {}

void Clip::addToClock() {
    if (!clock_.active() && !disposed()) clock_ = Stage::current().clock().everyTick([this] { tick(); });
}

void Clip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

bool Clip::isComplete() const {
    return !loop && time_ >= numFrames() * kFramesPerSecond;
}

void Clip::setCurrentFrame(int frame) {
    time_ = std::clamp(frame, 0, numFrames() - 1) * kFramesPerSecond;
    showFrameAtTime();
}

void Clip::tick() {
    if (!isPlaying()) return;
    time_ += framesPerSecond_;
    if (loop) time_ %= numFrames() * kFramesPerSecond;
    showFrameAtTime();
}

void Clip::showFrameAtTime() {
    // A finished one-shot has a time_ that divides to numFrames() or more, and the minimum holds
    // its last frame.
    const int frame = std::min(time_ / kFramesPerSecond, numFrames() - 1);
    if (frame == currentFrame_) return;
    currentFrame_ = frame;
    setTexture((*frames_)[frame]);
}

} // namespace display
