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

void Track::Begin(QObject* default_target) {
  driven_ = target_ ? target_ : default_target;
  const QMetaObject* type = driven_->metaObject();
  driven_property_ = type->property(type->indexOfProperty(property_.toUtf8()));
  if (!driven_property_.isWritable()) {
    qWarning("%s has no property %s to animate", type->className(), qUtf8Printable(property_));
    driven_ = nullptr;
    return;
  }
  value_at_entry_ = driven_property_.read(driven_);
}

void Track::Apply(double time) {
  if (!driven_ || keys_.isEmpty()) return;
  if (parsed_.empty()) {
    for (const QVariant& entry : keys_) {
      const QVariantList key = entry.toList();
      QVariant value = key.value(1);
      value.convert(driven_property_.metaType());
      parsed_.push_back(
          {key.value(0).toDouble(), value, static_cast<QEasingCurve::Type>(key.value(2).toInt())});
    }
  }

  const auto next = std::ranges::upper_bound(parsed_, time, {}, &Key::time);
  QVariant value = parsed_.back().value;
  if (next != parsed_.end()) {
    const Key last = next == parsed_.begin() ? Key{0, value_at_entry_} : *(next - 1);
    const double step = (time - last.time) / (next->time - last.time);
    value = Interpolate(last.value, next->value, next->ease.valueForProgress(step));
  }
  driven_property_.write(driven_, value);
}

}  // namespace tavlin

#include "moc_anim_state.cpp"
