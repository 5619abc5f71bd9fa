/*
 * Plays a WAVE clip through QSoundEffect, at once or after a delay. Whether a source is playing is
 * worked out from real time and the clip's length, so the answer does not depend on an audio
 * device. Sound is produced only after UseSoundDevice was called and if a default output exists.
 */
#include "engine/audio/audio_source.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"

namespace tavlin {
namespace {

struct Device {
  bool wanted = false;
  /// Asked at the first sound, since starting Qt's media backend takes a while.
  std::optional<bool> present;

  bool IsUsable() {
    // Asked once and then remembered. Until a device is wanted, the backend is not touched.
    if (wanted && !present) present = !QMediaDevices::defaultAudioOutput().isNull();
    return present.value_or(false);
  }
};

QString PathOf(const QString& clip) { return "sounds/" + clip + ".wav"; }

/// Our clips all have the canonical WAVE header.
double LengthOf(const QString& clip) {
  constexpr qsizetype kHeaderSize = 44;
  constexpr qsizetype kByteRateOffset = 28;
  const QByteArray wave = Resources::Read(PathOf(clip)).value_or(QByteArray());
  if (wave.size() < kHeaderSize) {
    qWarning("There is no sound %s", qUtf8Printable(clip));
    return 0;
  }
  // A file of 176444 bytes at 88200 bytes per second lasts 2 seconds.
  return static_cast<double>(wave.size() - kHeaderSize) /
         qFromLittleEndian<quint32>(wave.constData() + kByteRateOffset);
}

}  // namespace

TAVLIN_QML_TYPE(AudioSource)

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::UseSoundDevice() { Global<Device>().wanted = true; }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(double seconds) {
  Stop();
  if (clip.isEmpty()) return;
  // The delay counts as playing: 0.5 seconds of delay and a 2 second clip give 2.5. A loop plays
  // until Stop.
  ends_at_ = loop ? qInf() : Time::RealTime() + seconds + LengthOf(clip);
  if (seconds <= 0) return Sound();
  delay_ = CallAfter(this, seconds, [this] { Sound(); });
}

void AudioSource::Stop() {
  ends_at_ = 0;
  delay_.Stop();
  if (effect_) effect_->stop();
}

bool AudioSource::isPlaying() const { return Time::RealTime() < ends_at_; }

void AudioSource::SetVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (effect_) effect_->setVolume(static_cast<float>(volume_));
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Sound() {
  if (!Global<Device>().IsUsable()) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl("qrc:/assets/" + PathOf(clip)));
  effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  // A volume set before the effect existed is only in `volume_` and reaches it here.
  SetVolume(volume_);
  effect_->play();
}

}  // namespace tavlin

#include "moc_audio_source.cpp"
