#include "platform/WaveFile.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include <sys/mman.h>

#include "platform/AssetError.h"

namespace platform {
namespace {

/// The plain form of the header, which is the one that SoX writes for 16-bit stereo.
struct Header {
    char riff[16];
    std::uint32_t formatBytes;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char data[4];
    std::uint32_t dataBytes;
};

bool isBakedSound(const Header& header, std::size_t fileBytes) {
    return header.channels == WaveFile::kChannels && header.sampleRate == WaveFile::kSampleRate &&
           header.bitsPerSample == 16 && std::string_view(header.data, 4) == "data" && header.dataBytes > 0 &&
           sizeof(Header) + header.dataBytes == fileBytes;
}

} // namespace

WaveFile::WaveFile(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"),
                                                                    std::fclose);
    if (!stream) throw AssetError(file.string(), std::strerror(errno));

    const std::size_t bytes = std::filesystem::file_size(file);
    if (Header header{};
        std::fread(&header, sizeof header, 1, stream.get()) != 1 || !isBakedSound(header, bytes))
        throw AssetError(file.string(), "it is no whole 16-bit stereo sound of 44.1 kHz");

    void* start = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fileno(stream.get()), 0);
    if (start == MAP_FAILED) throw AssetError(file.string(), std::strerror(errno));
    mapping_ = {static_cast<std::uint8_t*>(start), Unmap{bytes}};
    // The system reads ahead into its cache, so that the mixer does not have to wait for the disk.
    madvise(start, bytes, MADV_WILLNEED);
}

std::span<const std::uint8_t> WaveFile::samples() const {
    return std::span(mapping_.get(), size()).subspan(sizeof(Header));
}

void WaveFile::unload() const {
    madvise(mapping_.get(), size(), MADV_DONTNEED);
}

void WaveFile::Unmap::operator()(std::uint8_t* start) const {
    munmap(start, bytes);
}

} // namespace platform
