/*
 * Plays key-frame tracks onto Qt properties. Begin looks the property up and records the value it
 * has at that moment; Apply then uses this Run to find the keys around a time, blend them and
 * write the result. A Run holds what belongs to one playing, so animators that share a track share
 * only its keys.
 */
#include "engine/animation/anim_state.h"

#include "engine/animation/interpolate.h"
#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(StateBehaviour)
TAVLIN_QML_TYPE(Track)
TAVLIN_QML_TYPE(Cue)
TAVLIN_QML_TYPE(AnimState)
TAVLIN_QML_TYPE(AnimTransition)
TAVLIN_QML_TYPE(AnimLayer)

void Track::SetKeys(const QVariantList& keys) {
  keys_ = keys;
  parsed_.clear();
}

Track::Run Track::Begin(QObject* default_target) {
  QObject* driven = target_ ? target_ : default_target;
  const QMetaObject* type = driven->metaObject();
  const QMetaProperty property = type->property(type->indexOfProperty(property_.toUtf8()));
  if (!property.isWritable()) {
    qWarning("%s has no property %s to animate", type->className(), qUtf8Printable(property_));
    // This Run has no driven object, so Apply returns at once for it.
    return {.track = this};
  }
  return {this, driven, property, property.read(driven)};
}

void Track::Apply(const Run& run, double time) {
  if (!run.driven || keys_.isEmpty()) return;
  if (parsed_.empty()) {
    for (const QVariant& entry : keys_) {
      const QVariantList key = entry.toList();
      QVariant value = key.value(1);
      value.convert(run.property.metaType());
      parsed_.push_back(
          {key.value(0).toDouble(), value, static_cast<QEasingCurve::Type>(key.value(2).toInt())});
    }
  }

  // With keys at 0.5 and 1, time 0.25 lies halfway from the entry value to the first key, and time
  // 1 finds no later key and writes the last value.
  const auto next = std::ranges::upper_bound(parsed_, time, {}, &Key::time);
  QVariant value = parsed_.back().value;
  if (next != parsed_.end()) {
    const Key last = next == parsed_.begin() ? Key{0, run.value_at_entry} : *(next - 1);
    const double step = (time - last.time) / (next->time - last.time);
    value = Interpolate(last.value, next->value, next->ease.valueForProgress(step));
  }
  run.property.write(run.driven, value);
}

}  // namespace tavlin

#include "moc_anim_state.cpp"
