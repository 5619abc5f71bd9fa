#pragma once

#include <vector>

#include "foundation/services/svc.h"
#include "shell/sound/sound_list.h"

namespace tavlin {

/// Plays the sound effects: a request starts in the next update, and is dropped while the player
/// has effects switched off.
class SvcSound : public Svc<SvcSound> {
 public:
  /// Only makes the service exist early.
  void Init() {}

  void Play(AudioSource* source, double delayInSec = 0);

  void OnClick() { Play(soundList_->click); }
  void OnPopupButtonClick() { Play(soundList_->popupButtonClick); }
  void OnPanelHomeClick() { Play(soundList_->panelHomeClick); }
  void OnDropLetterOnBoard() { Play(soundList_->letterOnBoard); }
  void OnPlayGoodWord() { Play(soundList_->validWord); }
  void OnPlayWrongWord() { Play(soundList_->wrongWord); }
  void OnVortex() { Play(soundList_->vortex); }
  void OnStarToScore() { Play(soundList_->star); }
  void OnScore() { Play(soundList_->score); }
  void OnAddLetterOnRack() { Play(soundList_->letterOnRack); }

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct PlayParams {
    WeakRef<AudioSource> source;
    double delay;
  };

  SoundList* soundList_ = nullptr;
  std::vector<PlayParams> listToPlay_;
};

}  // namespace tavlin
