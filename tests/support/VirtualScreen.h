#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace test {

/// An X server without a monitor, exactly as large as the game's window.
class VirtualScreen {
public:
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 600;

    VirtualScreen();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    /// Row by row, as 0xRRGGBB.
    std::vector<std::uint32_t> pixels(int firstRow = 0, int rows = kHeight) const;

    void click(platform::Point at) const;
    void pressEscape() const;
    void focus(const std::string& windowTitle) const;

private:
    void xdotool(const std::string& arguments) const;

    TemporaryFolder folder_;
    Process server_;
    std::string name_;
};

} // namespace test
