#pragma once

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
    void render() override;
    void touch(const platform::TouchInput& input) override;
    bool keyPressed(platform::Key key) override;
    void activate() override;
    void deactivate() override;
    void resize() override;

private:
    platform::Device& device_;
    display::Stage stage_;
};

} // namespace game
