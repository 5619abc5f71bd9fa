#pragma once

#include <QSize>

#include "engine/scene/component.h"

namespace tavlin {

/// Grows its object, once, by the screen's inset at the bottom.
class FooterResizer : public Component {
  Q_OBJECT

 protected:
  void Start() override;
};

/// The same for the inset at the top.
class HeaderPanelResizer : public Component {
  Q_OBJECT

 protected:
  void Start() override;
};

/// The reference resolution corrected for the screen: a taller screen keeps the width and gains
/// height. The stage sizes its canvas by the same rule; this offers the figures to a template, with
/// the factor by which a backdrop (standing in for a camera's field of view) has to grow.
class HighRatioScreenCorrector : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* camera MEMBER camera_)

 public:
  static QSize ReferenceResolution(QSize screen);
  static double FieldOfViewFactor(QSize screen);

 protected:
  void Start() override;

 private:
  SceneObject* camera_ = nullptr;
};

}  // namespace tavlin
