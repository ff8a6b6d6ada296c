#pragma once

#include <filesystem>
#include <vector>

#include "display/Stage.h"
#include "platform/Application.h"
#include "platform/Device.h"

namespace game {

/// The program: it connects the services, fits the stage, starts Game and reacts to the life cycle and the
/// keys. Destroying it leaves nothing behind, so another one can start in the same process.
class Brakko : public platform::Application {
public:
    explicit Brakko(platform::Device& device);
    ~Brakko() override;

    void frame() override;
    void render(double phase) override;
    void touch(const platform::TouchInput& input) override;
    bool keyPressed(platform::Key key) override;
    void activate() override;
    void deactivate() override;
    void resize() override;

    /// The video network is supported and configured.
    static inline bool AdColony_Available = false;
    /// Latches: the interstitial zone, or the rewarded one, has once been seen with a video ready.
    static inline bool AdColony_Interstitial_Available = false;
    static inline bool AdColony_V4VC_Available = false;

    static void CheckInterstitialVideo_Available();
    static void CheckV4VC_Available();
    /// Each shows its zone's video if one is ready. The reward comes with the network's notice.
    static void playVideo();
    static void playV4VC();

    /// The pictures of the folders that the logo waits for, and of its own, in the order that they load.
    static std::vector<std::filesystem::path> firstPictures(const std::filesystem::path& appDir);

private:
    /// The six set-ups and the services' callbacks are in BrakkoServices.cpp.
    static void connectServices();
    static void disconnectServices();

    platform::Device& device_;
    display::Stage stage_;
};

} // namespace game
