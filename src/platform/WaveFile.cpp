/*
 * Opens a sound file, checks that its header matches its length, and serves the bytes after that
 * header by offset. Each read names its own position with pread, so that threads sharing the
 * descriptor do not disturb each other; samples() goes through read() too, and turns a shortfall
 * into an error.
 */
#include "platform/WaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AssetError.h"

namespace platform {
namespace {

/// The plain form of the header, which is the one that SoX writes for 16-bit stereo.
struct Header {
    // The fields add up to 44 bytes without padding, so the start of the file can be read straight
    // into them.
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
    // With 400 bytes of samples the file must have exactly 444; anything after them is refused
    // too.
    return header.channels == WaveFile::kChannels && header.sampleRate == WaveFile::kSampleRate &&
           header.bitsPerSample == 16 && std::string_view(header.data, 4) == "data" && header.dataBytes > 0 &&
           sizeof(Header) + header.dataBytes == fileBytes;
}

} // namespace

WaveFile::WaveFile(const std::filesystem::path& file)
    : path_(file), file_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (file_ < 0) throw AssetError(file.string(), std::strerror(errno));

    struct stat status {};
    Header header{};
    if (fstat(file_, &status) != 0 || pread(file_, &header, sizeof header, 0) != sizeof header ||
        !isBakedSound(header, static_cast<std::size_t>(status.st_size))) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(std::exchange(file_, -1));
        throw AssetError(file.string(), "it is no whole 16-bit stereo sound of 44.1 kHz");
    }
    bytes_ = header.dataBytes;
    // The system reads ahead into its cache, so that the mixer does not have to wait for the disk.
    posix_fadvise(file_, 0, 0, POSIX_FADV_WILLNEED);
}

WaveFile::~WaveFile() {
    if (file_ >= 0) close(file_);
}

bool WaveFile::read(std::size_t offset, std::span<std::uint8_t> into) const {
    std::size_t done = 0;
    while (done < into.size() && offset + done < bytes_) {
        // With 100 bytes of samples, offset 90 and room for 16, this asks for 10; the other 6
        // become silence and the result is false.
        const std::size_t wanted = std::min(into.size() - done, bytes_ - offset - done);
        const ssize_t got =
            pread(file_, into.data() + done, wanted, static_cast<off_t>(sizeof(Header) + offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(done), into.end(), std::uint8_t{0});
    return done == into.size();
}

std::vector<std::uint8_t> WaveFile::samples() const {
    std::vector<std::uint8_t> all(bytes_);
    if (!read(0, all)) throw AssetError(path_.string(), "it has been cut short");
    return all;
}

} // namespace platform
