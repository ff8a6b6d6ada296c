/*
 * Tests the readers of packed pictures and of sounds against small files written to a temporary
 * folder. Picture files are built as an 18-byte header plus rows of pixels and then compressed
 * with zstd; broken ones are derived from the same bytes, so each differs from a good file in one
 * way. A broken file must end in an AssetError whose message holds its name, whether it is read
 * directly or unpacked ahead.
 */
#include <gmock/gmock.h>

#include "platform/AssetError.h"
#include "platform/PixelFile.h"
#include "platform/UnpackAhead.h"
#include "platform/WaveFile.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string packed(const std::string& bytes) {
    // The buffer starts at the largest size the compressed form can take, then shrinks to the
    // length that ZSTD_compress returns.
    std::string result(ZSTD_compressBound(bytes.size()), '\0');
    result.resize(ZSTD_compress(result.data(), result.size(), bytes.data(), bytes.size(), 1));
    return result;
}

std::string textOf(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(PixelFile, GivesItsRowsInBandsAndNamesAFileThatIsNotWhole) {
    const test::TemporaryFolder folder;
    // A braced list, as a string literal would end at its first zero byte. The 1 is the width and
    // the 3 the height; at 32 bits a pixel, a row is four bytes.
    const std::string header{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 32, 0x28};
    folder.write("whole", packed(header + "aaaabbbbcccc"));
    PixelFile whole(folder.path() / "whole");
    EXPECT_EQ(whole.height(), 3);
    EXPECT_EQ(textOf(whole.readRows(2)), "aaaabbbb");
    EXPECT_EQ(textOf(whole.readRows(1)), "cccc");

    folder.write("short", packed(header + "aaaabbbb"));
    folder.write("cut", packed(header + "aaaabbbbcccc").substr(0, 20));
    folder.write("unpacked", header + "aaaabbbbcccc");
    folder.write("text", packed(std::string(99, 'x')));
    std::string vast = header + "aaaabbbbcccc";
    // Byte 15 is the high half of the height, so the header now claims 127 * 256 + 3 = 32515 rows
    // over data for three.
    vast.at(15) = 127;
    folder.write("vast", packed(vast));
    for (const char* name : {"short", "cut", "unpacked", "text", "vast", "missing"})
        EXPECT_THAT([&] { PixelFile(folder.path() / name).readRows(3); },
                    ThrowsMessage<AssetError>(HasSubstr(name)));
}

// The files are unpacked on another thread, each handed over once, and a broken one is named when it is
// taken.
TEST(UnpackAhead, HandsOverEachPictureOnceAsItsFileGivesIt) {
    const test::TemporaryFolder folder;
    const std::string header{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 32, 0x28};
    folder.write("whole", packed(header + "aaaabbbbcccc"));
    folder.write("cut", packed(header + "aaaabbbbcccc").substr(0, 20));
    // The two broken files come first, so the whole one is handed over only if a failure does not
    // end the unpacking.
    UnpackAhead ahead({folder.path() / "cut", folder.path() / "missing", folder.path() / "whole"});

    // The path is spelled otherwise than in the list and must still find its picture.
    const std::optional<UnpackedPicture> whole = ahead.take(folder.path() / "./whole");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 1);
    EXPECT_EQ(whole->height, 3);
    EXPECT_EQ(textOf(whole->bytes), "aaaabbbbcccc");
    EXPECT_FALSE(ahead.take(folder.path() / "whole"));
    EXPECT_FALSE(ahead.take(folder.path() / "other"));
    for (const char* name : {"cut", "missing"})
        EXPECT_THAT([&] { ahead.take(folder.path() / name); }, ThrowsMessage<AssetError>(HasSubstr(name)));
}

TEST(WaveFile, ReadsWhatItsFileHoldsAndRefusesAFileThatIsNotWhole) {
    const test::TemporaryFolder folder;
    const std::filesystem::path copy = folder.path() / "click.wav";
    std::filesystem::copy_file(BRAKKO_ASSET_DIR "/assets_sound/sfx_click.wav", copy);
    {
        const WaveFile sound(copy);
        const std::vector<std::uint8_t> samples = sound.samples();
        EXPECT_EQ(samples.size() + 44, std::filesystem::file_size(copy));
        EXPECT_NE(textOf(samples).find_first_not_of('\0'), std::string::npos);

        // Another program cuts it short while it is open.
        std::filesystem::resize_file(copy, 1044);
        // Filled with ones, so that the zeros found after the read must have been written by it.
        // Of the 1044 bytes left, 44 are header, which leaves 1000 bytes of samples and 3000 of
        // silence.
        std::vector<std::uint8_t> start(4000, 1);
        EXPECT_FALSE(sound.read(0, start));
        EXPECT_EQ(textOf(std::span(start).first(1000)), textOf(std::span(samples).first(1000)));
        EXPECT_EQ(textOf(std::span(start).subspan(1000)), std::string(3000, '\0'));
        EXPECT_THAT([&] { sound.samples(); }, ThrowsMessage<AssetError>(HasSubstr("click.wav")));
    }
    // 1000 bytes keep the header but less data than it states; 30 bytes cut into the 44-byte
    // header itself.
    for (const int bytes : {1000, 30}) {
        std::filesystem::resize_file(copy, bytes);
        EXPECT_THAT([&] { WaveFile{copy}; }, ThrowsMessage<AssetError>(HasSubstr("click.wav")));
    }
}

} // namespace
} // namespace platform
