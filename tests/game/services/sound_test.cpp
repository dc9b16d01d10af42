/*
 * Tests the sound bank through what the mixer gives out, and the recipe synthesiser through the
 * samples it renders. The SoundTest cases start from the shipped resources, call Sound::Init to
 * load the bank, then drive it by clip name and pull frames to hear the result. Some of them point
 * the global resource root at a temporary directory to load banks and recipes of their own. The
 * SoundRecipe cases need no engine: they parse JSON text, render it, and compare samples or the
 * text of the exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_components.h"
#include "engine/async/task_pool.h"
#include "engine/audio/audio_system.h"
#include "engine/resources/resources.h"
#include "services/services_components.h"
#include "engine/audio/tone.h"
#include "services/sound_recipe.h"
#include "support/audio_fixture.h"
#include "support/services_fixture.h"
#include "util/game_exception.h"

namespace servicestest {
namespace {

using game::Sound;
using game::SoundClip;

// The shipped bank, played into a mixer the test pulls from as the sound card would.
class SoundTest : public ServicesTest {
protected:
    // As a member initialiser this runs before the constructor body and so before a test can call
    // Sound::Init.
    engine::AudioSystem& audio = engine::AudioSystem::Install(engine, {.output = engine::AudioOutput::Manual});

    SoundTest() {
        engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
        engine::RegisterAudioComponents();
        game::RegisterServicesComponents();
    }

    // Gives a reference into the bank's own list, so what a test changes through it is what Sound
    // works with. Adding clips to the list can move the entries, so don't hold the reference
    // across that.
    static SoundClip& Entry(const std::string& name) {
        for (SoundClip& clip : Sound::Bank()->Clips()) {
            if (clip.name == name) return clip;
        }
        throw std::logic_error("no clip " + name);
    }

    // Pulling uses the frames up, so each call measures the stretch that follows the one before.
    float PeakOfNext(size_t frames) {
        const auto samples = audiotest::PullLeft(audio.mixer(), frames);
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        return peak;
    }
};

TEST_F(SoundTest, EveryShippedCueIsAudibleAndNeverClicks) {
    Sound::Init();
    // The game's own cues, and those the hazards and coins of the track will play.
    for (const char* name : {"TrafficLight1", "TrafficLight2", "window_open", "window_close", "button_click", "takeoff",
                             "landing", "drill_in", "drill_out", "win", "lose", "hit", "explosion", "coin",
                             "engine_car", "engine_plane", "engine_drill"}) {
        const engine::ClipPtr& clip = Entry(name).clip;
        ASSERT_TRUE(clip) << name;
        const auto& s = clip->data();
        double energy = 0;
        // The root mean square keeps a lone spike from passing off a near silent cue as audible: a
        // steady sine of amplitude 0.1 gives about 0.071 and passes, one of 0.05 gives about 0.035
        // and fails.
        for (float v : s) energy += static_cast<double>(v) * static_cast<double>(v);
        const double rms = std::sqrt(energy / static_cast<double>(s.size()));
        EXPECT_GT(rms, 0.05) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        if (Entry(name).loop) {
            // A loop runs on from its end into its start: that step is no bigger than
            // the steps inside it.
            float largestStep = 0;
            for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
            EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << name;
            // A loop that faded out at its ends would dip on every turn, so the fade checks below
            // are for one-shot cues.
            continue;
        }
        // No click: the first and last milliseconds rise from and fall to nothing.
        const size_t ms = static_cast<size_t>(clip->frequency() / 1000);
        for (size_t i = 0; i < ms; ++i) {
            // The limit rises in a straight line over the millisecond. At 48 frames per
            // millisecond, frame 0 may reach 0.5 / 48, about 0.0104, and frame 47 may reach 0.5.
            // The same limits apply backwards from the last sample.
            const float ramp = static_cast<float>(i + 1) / static_cast<float>(ms);
            EXPECT_LE(std::fabs(s[i]), 0.5f * ramp) << name << " frame " << i;
            EXPECT_LE(std::fabs(s[s.size() - 1 - i]), 0.5f * ramp) << name << " frame -" << i;
        }
        EXPECT_LT(std::fabs(s.front()), 1e-3f) << name;
        EXPECT_LT(std::fabs(s.back()), 1e-3f) << name;
    }
}

TEST_F(SoundTest, InitKeepsOnlyTheBanksListenerAndFollowsTheSoundSwitch) {
    // A Ref turns false when its component is destroyed, which is how the test sees that the stray
    // listener is gone. It is read after a frame has run, so the removal may take until then.
    const engine::Ref<engine::AudioListener> stray =
        engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    // The first switch is sound and the second vibration. They are stored before Init, so that the
    // bank comes up muted.
    StoreSwitches(false, true);
    Sound::Init();
    Frames(1);
    EXPECT_FALSE(static_cast<bool>(stray));
    EXPECT_TRUE(Sound::IsMuted());
    Sound::Play("TrafficLight2");
    EXPECT_EQ(PeakOfNext(4800), 0.0f);  // playing, unheard
    EXPECT_TRUE(Sound::IsPlaying("TrafficLight2"));

    game::GameSettings::SoundToggle();  // the settings screen's toggle unmutes at once
    EXPECT_FALSE(Sound::IsMuted());
    // Play isn't called again: the cue begun while muted is the one heard now, so muting hid it
    // without stopping it.
    EXPECT_GT(PeakOfNext(4800), 0.05f);
    Sound::Init();  // a second start keeps the bank and its listener
    Frames(1);
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_GT(PeakOfNext(4800), 0.05f);
}

TEST_F(SoundTest, MutingALoopSilencesItAndUnmutingResumesItWithoutARestart) {
    Sound::Init();
    SoundClip& clip = Entry("window_open");
    // Looping keeps the source going past the clip's end, and volume 1 in place of the authored
    // 0.7 lets the mixer's output be compared directly with the clip's samples.
    clip.source->SetLoop(true);
    clip.source->SetVolume(1);
    Sound::Play("window_open");
    const size_t length = clip.clip->samples();
    audiotest::PullLeft(audio.mixer(), length / 3);
    Sound::Mute();
    // One whole clip length is pulled while muted, so a loop that runs on silently makes a full
    // turn and is back at the same place.
    EXPECT_EQ(PeakOfNext(length), 0.0f);
    EXPECT_TRUE(Sound::IsPlaying("window_open"));
    Sound::Unmute();
    // Played on from where it got to (a third in): the next frames are those of the clip.
    const auto heard = audiotest::PullLeft(audio.mixer(), 64);
    // For a clip of 9000 samples this is (3000 + 9000) % 9000 = 3000, whereas a restarted clip
    // would be heard from sample 0. The index below isn't wrapped, so the clip must run at least
    // 64 samples past this point.
    const size_t at = (length / 3 + length) % length;
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], clip.clip->data()[at + i], 1e-5f) << i;
}

TEST_F(SoundTest, ByNameCallsFindTheFirstClipAndRefuseUnknownNames) {
    Sound::Init();
    EXPECT_FLOAT_EQ(Sound::GetVolume("window_open"), 0.7f);
    Sound::SetVolume("window_open", 0.25f);
    Sound::SetPitch("window_open", 2);
    EXPECT_FLOAT_EQ(Entry("window_open").source->volume(), 0.25f);
    EXPECT_FLOAT_EQ(Entry("window_open").source->pitch(), 2);
    EXPECT_FLOAT_EQ(Sound::GetVolume("window_open"), 0.7f);  // the authored volume stays
    Sound::SetVolume(&Entry("window_close"), 0.5f);
    EXPECT_FLOAT_EQ(Entry("window_close").source->volume(), 0.5f);

    // Fails the test both when the call returns normally and when the message differs. An
    // exception of another type isn't caught here and fails the test by itself.
    const auto refuses = [](auto call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "expected " << message;
        } catch (const game::GameException& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    // Names are matched by case: the bank has window_open, and that must not answer to
    // Window_Open.
    refuses([] { Sound::Play("Window_Open"); }, "Sound Window_Open not found!");
    refuses([] { Sound::IsPlaying("nope"); }, "Sound nope not found!");
    refuses([] { Sound::SetVolume(static_cast<SoundClip*>(nullptr), 1); }, "Sound not found!");
    // Unlike Play and IsPlaying, Stop doesn't throw for an unknown name but logs a warning.
    Sound::Stop("nope");
    EXPECT_TRUE(Contains(warnings, "Sound nope not found!"));

    Sound::Play("TrafficLight1");
    Sound::Play("window_close");
    Sound::StopAll();
    EXPECT_FALSE(Sound::IsPlaying("TrafficLight1"));
    EXPECT_FALSE(Sound::IsPlaying("window_close"));
}

TEST_F(SoundTest, ADisabledClipIsFoundButNeverStarts) {
    Sound::Init();
    // Set after Init, so Play has to look at the flag when it is called.
    Entry("TrafficLight1").disabled = true;
    EXPECT_NO_THROW(Sound::Play("TrafficLight1"));
    EXPECT_FALSE(Sound::IsPlaying("TrafficLight1"));
}

TEST_F(SoundTest, PlayRandomBySuffixNeverPicksTheUpperBound) {
    Sound::Init();
    auto& clips = Sound::Bank()->Clips();
    // Makes hit4 too, so that a pick of the upper bound would turn up in played.
    for (int n = 1; n <= 4; ++n) {
        SoundClip variant = Entry("window_open");
        variant.name = "hit" + std::to_string(n);
        // The copied entry still points at window_open's source. Each variant gets a source of its
        // own, so that IsPlaying can tell which one was started.
        variant.source = Sound::Bank()->gameObject()->AddComponent<engine::AudioSource>();
        variant.source->SetClip(variant.clip);
        clips.push_back(variant);
    }
    std::set<std::string> played;
    // If the three names are equally likely, the chance that 200 rounds miss a given one is
    // (2/3)^200, less than 1 in 10^35. StopAll opens each round so that only that round's pick is
    // found playing.
    for (int i = 0; i < 200; ++i) {
        Sound::StopAll();
        Sound::PlayRandomBySuffix("hit", 4);
        for (int n = 1; n <= 4; ++n) {
            if (Sound::IsPlaying("hit" + std::to_string(n))) played.insert("hit" + std::to_string(n));
        }
    }
    EXPECT_EQ(played, (std::set<std::string>{"hit1", "hit2", "hit3"}));
}

TEST_F(SoundTest, ABankEntryThatDoesNotFitIsRefusedAtItsPlace) {
    const engine_test::TempDir root;
    std::filesystem::create_directories(root.Path() / "Main");
    engine_test::WriteText(root.Path() / "Beep.sound.json", R"({"layers": [{"frequency": 500}]})");
    engine_test::WriteText(root.Path() / "Note.txt", "not a sound");
    // Two equal layers of 0.7 can add up to 1.4, beyond the full scale of 1.
    engine_test::WriteText(root.Path() / "Loud.sound.json",
                           R"({"layers": [{"amplitude": 0.7, "frequency": 431}, {"amplitude": 0.7, "frequency": 431}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"name": "a", "clip": "@res:Beep", "volum": 1}])", "/components/0/sounds/0: unknown key \"volum\""},
        {R"([{"name": "a"}])", "/components/0/sounds/0: a sound entry needs"},
        {R"([{"name": "a", "clip": "@res:Note"}])", "/components/0/sounds/0/clip: the referenced resource is not"},
        {R"([{"name": "a", "clip": "@res:Beep", "loop": 1}])", "/components/0/sounds/0/loop: expected true or false"},
        // Synthesized in the background, refused where the bank takes it.
        {R"([{"name": "a", "clip": "@res:Loud"}])", "/components/0/sounds/0/clip: sound recipe Loud: the layers sum to"},
    };
    for (const auto& [sounds, message] : cases) {
        // The case's text becomes the sounds list of the first component, which is why the
        // expected places begin with /components/0/sounds.
        engine_test::WriteText(root.Path() / "Main" / "SoundsManager.prefab.json",
                               std::string(R"({"components": [{"type": "SoundsManager", "sounds": )") + sounds + "}]}");
        // Set again in each round, after the prefab is rewritten, so that Init doesn't work from
        // what the round before loaded.
        engine::Resources::SetRoot(root.Path());
        try {
            Sound::Init();
            ADD_FAILURE() << sounds;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message)) << sounds;
        }
    }
}

TEST_F(SoundTest, ACueAskedForBeforeItIsMadeWaitsForIt) {
    const engine_test::TempDir root;
    const std::string recipe = R"({"layers": [{"waveform": "saw", "frequency": 347, "duration": 0.2}]})";
    engine_test::WriteText(root.Path() / "Slow.sound.json", recipe);
    engine::Resources::SetRoot(root.Path());
    // Holds the background work back by 50 ms, so that clip() is asked for while the cue is likely
    // still unmade and has to wait for it.
    engine::TaskPool::SetWorkerDelay(std::chrono::milliseconds(50));
    const auto* asset = engine::Resources::Load<game::SoundClipAsset>("Slow");
    ASSERT_NE(asset, nullptr);
    const engine::ClipPtr& clip = asset->clip();
    // The delay is a static setting and would slow down later work if it stayed.
    engine::TaskPool::SetWorkerDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(clip);
    // Rendering the same recipe directly must give identical samples, so the result doesn't depend
    // on which thread made it.
    EXPECT_EQ(clip->data(), game::RenderSoundRecipe("Slow", game::ParseSoundRecipe(recipe))->data());
    // Another root loads the same recipe as the same clip, made once.
    engine::Resources::SetRoot(root.Path());
    EXPECT_EQ(engine::Resources::Load<game::SoundClipAsset>("Slow")->clip(), clip);
}

TEST(SoundRecipe, FaultsNameTheirPlace) {
    // Each message gives the path of the value at fault inside the JSON. Text that can't be parsed
    // has no such value, so its place is the root. Unknown keys are refused because a misspelling
    // such as frequncy would otherwise go unnoticed.
    const std::pair<const char*, const char*> cases[] = {
        {"[1", "sound recipe /: not valid JSON"},
        {R"({"layers": []})", "sound recipe /layers: expected a list of layers"},
        {R"({"layers": [{"frequncy": 3}]})", "sound recipe /layers/0/frequncy: unknown key"},
        {R"({"layers": [{"waveform": "organ"}]})", "sound recipe /layers/0/waveform: expected"},
        {R"({"layers": [{"envelope": {"sustain": "x"}}]})", "sound recipe /layers/0/envelope/sustain: expected a number"},
        {R"({"layers": [{"seed": 1.5}]})", "sound recipe /layers/0/seed: expected a whole number"},
        {R"({"layers": [{"tremolo": {"speed": 2}}]})", "sound recipe /layers/0/tremolo/speed: unknown key"},
        {R"({"layers": [{"lowpass": "dark"}]})", "sound recipe /layers/0/lowpass: expected a number"},
        {R"({"loop": 1, "layers": [{}]})", "sound recipe /loop: expected true or false"},
    };
    for (const auto& [text, message] : cases) {
        try {
            game::ParseSoundRecipe(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(message)) << text;
        }
    }
}

TEST(SoundRecipe, ALayerIsTheEnginesToneWithEveryKeyItGives) {
    const game::SoundRecipe recipe = game::ParseSoundRecipe(R"({"layers": [{"waveform": "saw", "frequency": 200,
        "frequencyEnd": 400, "duration": 0.3, "amplitude": 0.4, "lowpass": 900, "lowpassEnd": 3000,
        "tremolo": {"rate": 8, "depth": 0.25}, "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.7, "release": 0.1}}]})");
    const engine::Tone tone{.waveform = engine::Waveform::Saw, .frequency = 200, .frequencyEnd = 400, .duration = 0.3,
                            .amplitude = 0.4, .envelope = {0.01, 0.05, 0.7, 0.1}, .tremolo = {.rate = 8, .depth = 0.25},
                            .lowpass = 900, .lowpassEnd = 3000};
    // The samples are compared exactly, so a key that was dropped or put in the wrong field would
    // show wherever it alters the sound. At 8000 frames a second the 0.3 s tone has 2400 samples.
    EXPECT_EQ(game::RenderSoundRecipe("x", recipe, 8000)->data(), engine::SynthesizeClip("x", tone, 8000)->data());
}

TEST(SoundRecipe, ALoopBlendsItsTailIntoItsStart) {
    // Rendered at 1000 frames a second, 0.5 s is 500 samples and a crossfade of 0.1 s covers 100,
    // which leaves a loop of 500 - 100 = 400. Attack and release are 0, so no fade at the ends
    // mixes with the blend under test.
    const char* layer = R"({"frequency": 50, "duration": 0.5, "envelope": {"attack": 0, "release": 0}})";
    const auto plain = game::RenderSoundRecipe("plain", game::ParseSoundRecipe(std::string(R"({"layers": [)") + layer + "]}"), 1000);
    const auto loop = game::RenderSoundRecipe(
        "loop", game::ParseSoundRecipe(std::string(R"({"loop": true, "crossfade": 0.1, "layers": [)") + layer + "]}"), 1000);
    ASSERT_EQ(loop->samples(), 400u);  // the last 0.1 s went into the start
    const auto& p = plain->data();
    const auto& l = loop->data();
    // At the first sample the tail has all the weight. The loop therefore steps from l[399] =
    // p[399] to l[0] = p[400], two neighbours in the plain clip, and the seam can't be heard as a
    // jump.
    EXPECT_EQ(l[0], p[400]) << "the start is where the end leads";
    // Halfway through the 100 blended samples, start and tail count equally.
    EXPECT_FLOAT_EQ(l[50], 0.5f * p[50] + 0.5f * p[450]);
    for (size_t i = 100; i < 400; ++i) ASSERT_EQ(l[i], p[i]) << i;

    // 0.2 is refused although it is shorter than the 0.5 s layer, while the 0.1 above is accepted.
    for (const char* crossfade : {"0", "0.2", "-1"}) {
        const std::string text = std::string(R"({"loop": true, "crossfade": )") + crossfade + R"(, "layers": [)" + layer + "]}";
        try {
            game::RenderSoundRecipe("bad", game::ParseSoundRecipe(text), 1000);
            ADD_FAILURE() << crossfade;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("crossfade")) << crossfade;
        }
    }
}

TEST(SoundRecipe, RenderingRefusesBadTonesAndASumBeyondFullScale) {
    game::SoundRecipe loud = game::ParseSoundRecipe(
        R"({"layers": [{"amplitude": 0.7, "frequency": 440}, {"amplitude": 0.7, "frequency": 440}]})");
    EXPECT_THROW(game::RenderSoundRecipe("loud", loud), std::invalid_argument);
    // Parsed outside the try, so the parser has to accept this frequency and the refusal must come
    // from rendering. A 30000 Hz tone needs a sample rate above 60000.
    game::SoundRecipe shrill = game::ParseSoundRecipe(R"({"layers": [{"frequency": 30000}]})");
    try {
        game::RenderSoundRecipe("shrill", shrill);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("sound recipe shrill /layers/0: frequency"));
    }
    // At 1000 frames a second the layer starts at sample 500 and ends at 600, so 499 is the last
    // sample of the silence before it.
    game::SoundRecipe late = game::ParseSoundRecipe(R"({"layers": [{"start": 0.5, "duration": 0.1}]})");
    const auto clip = game::RenderSoundRecipe("late", late, 1000);
    EXPECT_EQ(clip->samples(), 600u);  // silence until the layer starts
    EXPECT_EQ(clip->data()[499], 0.0f);
}

}  // namespace
}  // namespace servicestest
