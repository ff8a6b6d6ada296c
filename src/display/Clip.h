#pragma once

#include "display/Image.h"

namespace display {

/// A frame animation. It starts out playing and looping, but only advances once it is on the clock.
class Clip : public Image {
public:
    Clip(Frames frames, int framesPerSecond);

    bool loop = true;

    void addToClock();

    /// Does not restart a one-shot that has finished; stop() or setCurrentFrame() does.
    void play() { playing_ = true; }
    /// Keeps the frame.
    void pause() { playing_ = false; }
    /// Rewinds.
    void stop();

    bool isPlaying() const { return playing_ && !isComplete(); }
    /// Whether a one-shot has shown its last frame for that frame's whole time.
    bool isComplete() const;

    int numFrames() const { return static_cast<int>(frames_->size()); }
    int currentFrame() const { return currentFrame_; }
    /// A frame outside the clip is taken as the nearest end.
    void setCurrentFrame(int frame);

protected:
    void onDisposed() override { clock_.cancel(); }

private:
    void tick();
    void showFrameAtTime();

    Frames frames_;
    int framesPerSecond_;
    /// Counted in sixtieths of a clip frame, so that no rate ever drifts.
    int time_ = 0;
    int currentFrame_ = 0;
    bool playing_ = true;
    Subscription clock_;
};

} // namespace display
