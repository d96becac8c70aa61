// Audio state: one global volume, effects recorded in the order started, and
// music that plays while its source's object is active.

#include "engine/audio.h"

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Writes every call it gets as one line.
class RecordingBackend : public AudioBackend {
 public:
  explicit RecordingBackend(Trace* calls) : calls_(calls) {}
  void PlayEffect(int clip) override { calls_->push_back("play " + std::to_string(clip)); }
  void StopEffect(int clip) override { calls_->push_back("stop " + std::to_string(clip)); }
  void PlayMusic(int track) override { calls_->push_back("music " + std::to_string(track)); }
  void StopMusic() override { calls_->push_back("music off"); }
  void SetVolume(float v) override { calls_->push_back("volume " + std::to_string(v)); }

 private:
  Trace* calls_;
};

class Sound : public EngineTest {
 protected:
  // The engine takes ownership of the backend, while the lines it writes land in `calls_`. Setting
  // a backend hands it the current volume at once, so the expected traces below open with "volume
  // 1.000000" before a test has done anything.
  Sound() { engine_.audio().SetBackend(std::make_unique<RecordingBackend>(&calls_)); }
  Trace calls_;
};

TEST_F(Sound, VolumeIsClampedAndHandedToTheBackend) {
  Audio& audio = engine_.audio();
  audio.SetVolume(0.5f);
  // 3 is clamped to 1 and -1 to 0, and the backend gets the clamped values, printed by
  // std::to_string with six decimals.
  audio.SetVolume(3);
  audio.SetVolume(-1);
  EXPECT_EQ(audio.volume(), 0.0f);
  EXPECT_EQ(calls_,
            (Trace{"volume 1.000000", "volume 0.500000", "volume 1.000000", "volume 0.000000"}));
}

TEST_F(Sound, EffectsAreRecordedInOrderAndEachPlayRestarts) {
  GameObject& o = scene().Create("ZvuciSve");
  AudioSource& click = o.Add<AudioSource>(3);
  AudioSource& coin = o.Add<AudioSource>(7);
  click.Play();
  coin.Play();
  click.Play();
  click.Stop();
  // One entry per Play, in call order. Stopping a clip does not take its entry back, and draining
  // empties the list, so the second call finds nothing.
  EXPECT_EQ(engine_.audio().DrainPlayed(), (std::vector<int>{3, 7, 3}));
  EXPECT_TRUE(engine_.audio().DrainPlayed().empty());
  EXPECT_EQ(calls_, (Trace{"volume 1.000000", "play 3", "play 7", "play 3", "stop 3"}));
}

TEST_F(Sound, MusicPlaysWhileItsObjectIsActive) {
  GameObject& menu = scene().Create("MenuMusic");
  menu.Add<MusicSource>(1);
  EXPECT_EQ(engine_.audio().music(), 1);
  // Created inactive, so adding the source starts nothing; the track begins with SetActive below.
  GameObject& game = scene().Create("GameMusic", nullptr, false);
  game.Add<MusicSource>(2);
  game.SetActive(true);  // the newer track takes over
  EXPECT_EQ(engine_.audio().music(), 2);
  menu.SetActive(false);  // not the track playing: leaves it alone
  EXPECT_EQ(engine_.audio().music(), 2);
  game.SetActive(false);
  EXPECT_EQ(engine_.audio().music(), std::nullopt);
  // Track 2 replaces track 1 with no "music off" between them, and switching off the menu adds no
  // line. Only the end of the track that is playing reaches the backend as a stop.
  EXPECT_EQ(calls_, (Trace{"volume 1.000000", "music 1", "music 2", "music off"}));
}

}  // namespace
}  // namespace engine::testing
