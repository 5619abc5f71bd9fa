#pragma once

#include "engine/ui/selectable.h"

namespace tavlin {

/// A value between two bounds that follows a horizontal drag; `Slidable` in QML. One that is not
/// interactable serves as a progress bar.
class Slider : public Selectable, public IDragHandler {
  Q_OBJECT
  Q_PROPERTY(double minValue READ minValue WRITE SetMinValue NOTIFY positionChanged)
  Q_PROPERTY(double maxValue READ maxValue WRITE SetMaxValue NOTIFY positionChanged)
  Q_PROPERTY(double value READ value WRITE SetValue NOTIFY positionChanged)
  Q_PROPERTY(double normalizedValue READ normalizedValue NOTIFY positionChanged)

 public:
  double minValue() const { return min_; }
  void SetMinValue(double min);
  double maxValue() const { return max_; }
  void SetMaxValue(double max);
  double value() const { return std::max(min_, std::min(value_, max_)); }
  void SetValue(double value);
  /// From 0 at the minimum to 1 at the maximum.
  double normalizedValue() const { return max_ > min_ ? (value() - min_) / (max_ - min_) : 0; }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  Event<double> OnValueChanged;

 signals:
  void positionChanged();
  void valueChanged(double value);

 private:
  double min_ = 0;
  double max_ = 1;
  double value_ = 0;
};

}  // namespace tavlin
