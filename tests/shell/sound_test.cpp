/*
 * Checks that sound effects stay silent until they are enabled, and that a looping source is taken
 * over by the sound manager, which fades it in and out. Volumes are read in the middle of a fade
 * and after it, as simulated time goes on.
 */
#include <gmock/gmock.h>

#include "shell/shell_scene.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sound_utils.h"
#include "shell/sound/svc_sound.h"

namespace tavlin::test {
namespace {

TEST(Sound, PlaysOnlyOnceSwitchedOn) {
  ShellScene ui;
  SvcSound& sound = SvcSound::Instance();
  const auto sources = GetComponents<AudioSource>(ui.Find("Sound"));
  const auto play_all = [&] {
    // Starts every source, lets one frame pass and counts those that are playing.
    for (AudioSource* source : sources) sound.Play(source);
    ui.Step();
    return std::ranges::count_if(sources, &AudioSource::isPlaying);
  };
  EXPECT_EQ(play_all(), 0);
  SoundUtils::GetInstance().SetIsSoundEffectEnabled(true);
  EXPECT_EQ(play_all(), 10);
  ui.Advance(2);
  EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::isPlaying), 0);
}

TEST(Sound, ALoopIsMixedOnceAndFadesOutWithItsOwner) {
  constexpr char kLoop[] = R"(Item {
    Item { AudioSource { id: loop; clip: "vortex"; loop: true; playOnAwake: true; volume: 0.8 } }
    SoundRegister { source: loop; appearDuring: 1; disappearDuring: 1 }
  })";
  ShellScene ui;
  SceneObject* owner = ui.Load(kLoop);
  ui.Load(kLoop);
  const auto sources = GetComponentsInChildren<AudioSource>(SoundManager::GetInstance().object());
  // Two owners of the same loop leave a single source with the manager.
  ASSERT_EQ(sources.size(), 1);
  const WeakRef<AudioSource> source = sources[0];

  ui.Advance(0.5);
  // Half of the one-second fade gives half of 0.8. Once the fade is over, the master level of 0.5
  // brings 0.8 down to 0.4 again, this time at once.
  EXPECT_NEAR(source->volume(), 0.4, 0.02);
  ui.Advance(1);
  SoundManager::GetInstance().SetMasterLevel(0.5);
  EXPECT_NEAR(source->volume(), 0.4, 1e-6);
  Destroy(owner);
  // Just longer than the fade-out of one second, after which the source itself is destroyed. The
  // weak reference makes that visible.
  ui.Advance(1.1);
  EXPECT_EQ(source, nullptr);
}

}  // namespace
}  // namespace tavlin::test
