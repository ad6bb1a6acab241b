#include "platform/ui/VideoPlayer.h"

extern "C" {
#include <libavutil/cpu.h>
}

#include "platform/ui/VideoDecoder.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

using Event = VideoPlayer::EventType;

class Video : public Test {
protected:
    /// Twice as wide as high, with a white strip along its top: half a second each of red, green and blue.
    std::string makeClip(
        const std::string& pictures =
            "color=red:60x30:10:0.5[r];color=lime:60x30:10:0.5[g];color=blue:60x30:10:0.5[b];"
            "[r][g][b]concat=3,drawbox=0:0:60:8:white:fill") {
        std::string path = folder.path() / "the clip.mp4";
        Process encoder({"ffmpeg", "-v", "error", "-nostdin", "-filter_complex", pictures, "-c:v", "libx264",
                         "-crf", "5", "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
        EXPECT_EQ(encoder.finish(), 0) << encoder.log();
        return path;
    }

    /// In the intro's order: the listener comes after `play`.
    VideoPlayer* play(const std::string& file) {
        VideoPlayer* player = VideoPlayer::create();
        player->setFileName(file);
        player->setContentSize({64, 64});
        player->play();
        player->setPosition({32, 32});
        player->setEventListener([this](VideoPlayer*, Event event) { events.push_back(event); });
        return stage.add(player);
    }

    static auto Looks(Pixel color) { return IsColorNear(color, 12); }

    PixelStage stage;
    TempFolder folder;
    std::vector<Event> events;
};

TEST_F(Video, ShowsThePictureThatIsDueAboveTheWholeScene) {
    VideoPlayer* player = play(makeClip());
    stage.add(solidSprite({{}, {64, 64}}, pixels::black));
    EXPECT_THAT(stage.pixelAt({32, 4}), Looks(pixels::red));

    player->setKeepAspectRatio(true);
    stage.runFrames(29);
    EXPECT_THAT(stage.pixelAt({32, 24}), Looks(pixels::red));
    stage.runFrames(1);
    EXPECT_THAT(stage.pixelAt({32, 24}), Looks(pixels::green));
    stage.wait(0.95);
    EXPECT_THAT(stage.pixelAt({32, 24}), Looks(pixels::blue));
    EXPECT_THAT(stage.pixelAt({32, 45}), Looks(pixels::white));
    EXPECT_EQ(stage.pixelAt({32, 4}), pixels::black);
}

TEST_F(Video, CompletesOnceAndOnTimeWithoutBeingDrawn) {
    play(makeClip());
    stage.runFrames(89);
    EXPECT_THAT(events, ElementsAre(Event::playing));
    stage.runFrames(1);
    EXPECT_THAT(events, ElementsAre(Event::playing, Event::completed));
    stage.wait(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Video, AFileThatCannotBePlayedEndsInAnError) {
    makeClip();
    const std::string files[] = {"absent.mp4", folder.write("empty.mp4", ""),
                                 folder.write("text.mp4", "no video"),
                                 folder.write("cut.mp4", folder.read("the clip.mp4").substr(0, 200))};
    for (const std::string& file : files) {
        events.clear();
        play(file);
        stage.draw();
        stage.runFrames(3);
        EXPECT_THAT(events, ElementsAre(Event::error)) << file;
    }
}

TEST_F(Video, StillEndsWhenItsPicturesAreCutOff) {
    makeClip();
    const std::string whole = folder.read("the clip.mp4");
    play(folder.write("cut.mp4", whole.substr(0, whole.size() - 200)));
    for (int i = 0; i < 8; ++i) {
        stage.wait(0.2);
        stage.draw();
    }
    EXPECT_THAT(events, ElementsAre(Event::playing, Event::completed));
}

/// Every picture of a clip, as the decoder converts it, a tenth of a second apart.
std::vector<std::vector<std::uint8_t>> decodeAll(const std::string& file) {
    std::vector<std::vector<std::uint8_t>> pictures;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(file);
    if (!decoder) return pictures;
    for (double seconds = 0; seconds < decoder->getDuration(); seconds += 0.1) {
        if (!decoder->advanceTo(seconds)) continue;
        const auto pixels = decoder->getPixels();
        pictures.emplace_back(pixels.begin(), pixels.end());
    }
    return pictures;
}

/// The conversion to RGBA would otherwise take the fastest code that this processor has, and another
/// processor's rounds differently: a reference picture of a video would hold on one machine only.
TEST_F(Video, ConvertsItsPicturesAsAProcessorWithoutVectorsWould) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "FFmpeg's conversion from yuv is exact on x86-64; elsewhere its code may round otherwise";
#endif
    // Colours that change across every row and from picture to picture, over a size that no vector divides.
    const std::string clip = makeClip("testsrc2=size=94x54:rate=10:duration=0.5");
    const auto usual = decodeAll(clip);
    av_force_cpu_flags(0);
    const auto plain = decodeAll(clip);
    av_force_cpu_flags(-1);

    ASSERT_THAT(usual, SizeIs(5));
    ASSERT_THAT(plain, SizeIs(5));
    for (std::size_t picture = 0; picture < usual.size(); ++picture) {
        const auto &ours = usual[picture], &theirs = plain[picture];
        ASSERT_EQ(ours.size(), 94u * 54 * 4);
        ASSERT_EQ(theirs.size(), ours.size());
        int differing = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i];
        EXPECT_EQ(differing, 0) << "bytes differ, of " << ours.size() << ", in picture " << picture;
    }
}

}  // namespace
}  // namespace vantry
