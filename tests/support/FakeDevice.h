/*
 * Supplies a platform::Device whose records, date, audio and services live in memory, where a test
 * can set them beforehand and inspect them afterwards. The exit callback points back to the
 * FakeDevice, which must therefore outlive the Device and stay where it is.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/Device.h"
#include "support/FakeAudio.h"
#include "support/FakeRenderer.h"
#include "support/FakeServices.h"

namespace test {

struct MemoryRecords : platform::RecordStore {
    std::map<std::string, std::string> texts;
    std::vector<std::string> setAsideTexts;
    std::vector<std::string> copiedTexts;
    int writes = 0;
    bool failing = false;

    std::optional<std::string> read(const std::string& name) override {
        return texts.contains(name) ? std::optional(texts.at(name)) : std::nullopt;
    }

    bool write(const std::string& name, const std::string& text) override {
        // A refused write keeps the old text and is not counted in `writes`; reads go on working.
        if (failing) return false;
        texts[name] = text;
        ++writes;
        return true;
    }

    // Extracting removes the record, so a later read() finds nothing. The name must exist, since
    // an empty node has no mapped value.
    void setAside(const std::string& name) override { setAsideTexts.push_back(texts.extract(name).mapped()); }
    void keepCopy(const std::string& name) override { copiedTexts.push_back(texts.at(name)); }
};

struct FakeCalendar : platform::Calendar {
    // A fixed day keeps tests independent of the machine's clock.
    platform::Date date{14, 2, 2025};

    platform::Date today() const override { return date; }
};

/// A machine without a window, whose assets are the real baked ones.
struct FakeDevice {
    FakeRenderer renderer;
    FakeAudio audio;
    MemoryRecords records;
    FakeCalendar calendar;
    FakeServices services;
    bool exited = false;

    // The renderer is always passed in, so a test may draw with another than the member; without
    // `playWith` the fake audio is used.
    platform::Device device(platform::Renderer& drawWith, std::uint32_t seed = 1,
                            platform::Audio* playWith = nullptr) {
        return {
            drawWith, playWith ? *playWith : audio, records, calendar, services, BRAKKO_ASSET_DIR, "Linux",
            seed,     [this] { exited = true; }};
    }
};

} // namespace test
