/*
 * Plays looping tracks through BackgroundMusicController and follows their volumes as it fades
 * between them. The first frame starts the main track; SwitchMusic then fades the wanted track in
 * and the others out, or does both at once when its second argument is true. A fade sets the
 * volume of the source, while the music switch sets the level of the mixer group, so the two work
 * independently. Volumes in mid-fade are compared with a tolerance because frames do not end
 * exactly on the times waited for.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "foundation/audio/AudioFixture.h"
#include "foundation/audio/BackgroundMusicController.h"

namespace julienne {
namespace {

using MusicType = BackgroundMusicController::MusicType;

class BackgroundMusicControllerTest : public AudioFixture {
protected:
    // The manager is made first, as the tracks get their sources from it. By default a track fades
    // in over one second and out over two.
    BackgroundMusicController& MakeController(std::vector<BackgroundMusicController::MusicInfo> infos = {}) {
        MakeManager();
        if (infos.empty()) {
            infos = {{MusicType::Main, "main", 1, Curve::Linear(), 2, Curve::Linear()},
                     {MusicType::Gameplay, "gameplay", 1, Curve::Linear(), 2, Curve::Linear()}};
        }
        controller = &Node::Create("Music").Add<BackgroundMusicController>(
            [&](BackgroundMusicController& music) { music.musicInfos = infos; });
        return *controller;
    }
    // The index follows the order of the infos, so this fits the default ones. It dereferences
    // without a check and is used only after a frame has run.
    AudioSource& Main() const { return *controller->SourceOf(0); }
    AudioSource& Gameplay() const { return *controller->SourceOf(1); }

    BackgroundMusicController* controller = nullptr;
};

TEST_F(BackgroundMusicControllerTest, TheFirstRunFadesMainInAlongItsCurveWhileGameplayStaysSilent) {
    MakeController();
    Step();
    ASSERT_NE(controller->SourceOf(0), nullptr);
    EXPECT_TRUE(Main().IsPlaying());
    EXPECT_TRUE(Main().Loop());
    EXPECT_EQ(Main().OutputGroup(), &music);
    EXPECT_FALSE(Gameplay().IsPlaying());
    EXPECT_EQ(Gameplay().Volume(), 0);
    Wait(0.5f);
    EXPECT_NEAR(Main().Volume(), 0.5f, 0.05f) << "half way along a straight curve";
    Wait(0.6f);
    EXPECT_EQ(Main().Volume(), 1);
    EXPECT_FALSE(Gameplay().IsPlaying());

    // Switching to what plays already changes nothing for it.
    const float before = Main().Time();
    controller->SwitchMusic(MusicType::Main, false);
    Step();
    EXPECT_EQ(Main().Volume(), 1);
    EXPECT_GT(Main().Time(), before);
}

TEST_F(BackgroundMusicControllerTest, ACrossFadeStopsTheOldTrackWhenItsFadeEnds) {
    MakeController();
    Wait(1.2f);
    controller->SwitchMusic(MusicType::Gameplay, false);
    // Gameplay's one-second fade-in is over, while main is 1.1 s into its two seconds: 1 - 1.1 / 2
    // = 0.45. One more second takes it past the end, where it stops.
    Wait(1.1f);
    EXPECT_EQ(Gameplay().Volume(), 1);
    EXPECT_TRUE(Main().IsPlaying()) << "still fading out over two seconds";
    EXPECT_NEAR(Main().Volume(), 0.45f, 0.05f);
    Wait(1.0f);
    EXPECT_FALSE(Main().IsPlaying());
    EXPECT_EQ(Main().Volume(), 0);

    // An immediate switch needs no frame: the track is silent and stopped as soon as the call
    // returns.
    controller->SwitchMusic(MusicType::None, true);
    EXPECT_FALSE(Gameplay().IsPlaying());
    EXPECT_EQ(Gameplay().Volume(), 0);
}

TEST_F(BackgroundMusicControllerTest, SwitchingBackToATrackThatIsFadingOutFadesItInAgain) {
    MakeController();
    Wait(1.2f);
    controller->SwitchMusic(MusicType::Gameplay, false);
    Wait(0.5f);
    controller->SwitchMusic(MusicType::Main, false);
    const float from = Main().Volume();
    // Half a second of a two-second fade-out leaves 1 - 0.5 / 2 = 0.75, and the new fade-in starts
    // from there.
    EXPECT_NEAR(from, 0.75f, 0.05f);
    Wait(0.5f);
    EXPECT_GT(Main().Volume(), from) << "back up from where it was";
    Wait(0.6f);
    EXPECT_TRUE(Main().IsPlaying());
    EXPECT_EQ(Main().Volume(), 1);
    // Goes well past the moment at which the replaced two-second fade-out would have ended and
    // stopped the track.
    Wait(2);
    EXPECT_TRUE(Main().IsPlaying()) << "the old fade-out must not stop it later";
    EXPECT_FALSE(Gameplay().IsPlaying()) << "its fade-in was replaced by a fade-out";
}

TEST_F(BackgroundMusicControllerTest, ATrackStartsWhereTheGameClockIsWrappedIntoItsClip) {
    MakeController();
    Step();
    controller->SwitchMusic(MusicType::None, true);
    // Takes the clock beyond the clip's two seconds, so the start has to be wrapped: at 5.3 s the
    // track begins 1.3 s in.
    Wait(5.3f);
    controller->SwitchMusic(MusicType::Gameplay, true);
    const double now = Time::Now();
    EXPECT_GT(now, 5);
    EXPECT_NEAR(Gameplay().Time(), std::fmod(now, 2.0), 1e-3) << "within the two-second clip";
    EXPECT_EQ(Gameplay().Volume(), 1);
}

TEST_F(BackgroundMusicControllerTest, TheMusicSwitchMutesTheMixerWhileTheTracksGoOn) {
    MakeController();
    manager->IsMusicEnabled().Set(false);
    Wait(1.2f);
    EXPECT_TRUE(Main().IsPlaying());
    EXPECT_EQ(Main().Volume(), 1);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.0f);
}

TEST_F(BackgroundMusicControllerTest, ATrackThatCannotBePreparedIsLeftOut) {
    // The first name is not in the audio list. Its place stays empty instead of closing up, so
    // gameplay is still found at index 1.
    MakeController({{MusicType::Main, "nothing", 1, Curve(), 1, Curve()},
                    {MusicType::Gameplay, "gameplay", 1, Curve(), 1, Curve()}});
    Step();
    EXPECT_EQ(controller->SourceOf(0), nullptr);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Failed to find Audio Clip with name \"nothing\""});
    controller->SwitchMusic(MusicType::Gameplay, true);
    EXPECT_TRUE(controller->SourceOf(1)->IsPlaying());
}

}  // namespace
}  // namespace julienne
