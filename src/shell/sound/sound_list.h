/*
 * Holds one audio source for each effect, as public pointers that the template sets through
 * properties of the same names and `SvcSound` reads directly. There is no logic here: which event
 * plays which source is decided by the `On...` methods of `SvcSound`.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace tavlin {

/// The app's ten named effects, set in the template "prefabs/Sound".
class SoundList : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::AudioSource* click MEMBER click)
  Q_PROPERTY(tavlin::AudioSource* panelHomeClick MEMBER panelHomeClick)
  Q_PROPERTY(tavlin::AudioSource* popupButtonClick MEMBER popupButtonClick)
  Q_PROPERTY(tavlin::AudioSource* letterOnBoard MEMBER letterOnBoard)
  Q_PROPERTY(tavlin::AudioSource* validWord MEMBER validWord)
  Q_PROPERTY(tavlin::AudioSource* wrongWord MEMBER wrongWord)
  Q_PROPERTY(tavlin::AudioSource* vortex MEMBER vortex)
  Q_PROPERTY(tavlin::AudioSource* star MEMBER star)
  Q_PROPERTY(tavlin::AudioSource* score MEMBER score)
  Q_PROPERTY(tavlin::AudioSource* letterOnRack MEMBER letterOnRack)

 public:
  // A source that the template leaves unset stays null, and `SvcSound::Play` drops the request for
  // it.
  AudioSource* click = nullptr;
  AudioSource* panelHomeClick = nullptr;
  AudioSource* popupButtonClick = nullptr;
  AudioSource* letterOnBoard = nullptr;
  AudioSource* validWord = nullptr;
  AudioSource* wrongWord = nullptr;
  AudioSource* vortex = nullptr;
  AudioSource* star = nullptr;
  AudioSource* score = nullptr;
  AudioSource* letterOnRack = nullptr;
};

}  // namespace tavlin
