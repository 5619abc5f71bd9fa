#pragma once

#include "engine/scene/component.h"

// Components that size a rectangle by what is in it, or the other way round.

namespace tavlin {

/// Moves its bottom edge down to cover everything in it, and to a least height.
class SizeFitterByChildrens : public Component {
  Q_OBJECT
  Q_PROPERTY(bool isConstantlyRefreshed MEMBER isConstantlyRefreshed_)
  /// The least height is this part of the parent's size delta, plus `minOffsetHeight`.
  Q_PROPERTY(double minPercHeight MEMBER minPercHeight_)
  Q_PROPERTY(double minOffsetHeight MEMBER minOffsetHeight_)

 public:
  Q_INVOKABLE void Refresh();

 protected:
  void Start() override { Refresh(); }
  void Update() override;

 private:
  bool isConstantlyRefreshed_ = false;
  double minPercHeight_ = 1;
  double minOffsetHeight_ = 1;
};

/// Covers what `center` leaves of its object with four fillers.
class RectTransformBorderFiller : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* left MEMBER left_)
  Q_PROPERTY(QQuickItem* right MEMBER right_)
  Q_PROPERTY(QQuickItem* top MEMBER top_)
  Q_PROPERTY(QQuickItem* bottom MEMBER bottom_)
  Q_PROPERTY(QQuickItem* center MEMBER center_)

 protected:
  void Start() override { Fit(); }
  void OnSizeChanged() override { dirty_ = true; }
  void Update() override;

 private:
  void Fit();

  SceneObject* left_ = nullptr;
  SceneObject* right_ = nullptr;
  SceneObject* top_ = nullptr;
  SceneObject* bottom_ = nullptr;
  SceneObject* center_ = nullptr;
  bool dirty_ = false;
};

/// Scales `target` to the size of its own object.
class RectTransformChildenScaler : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* target MEMBER target_)

 protected:
  void OnEnable() override { OnSizeChanged(); }
  void OnSizeChanged() override;

 private:
  SceneObject* target_ = nullptr;
};

/// Sets the text of the label that it is declared in, and sizes the label to it.
class TextSetterResizeRectTranform : public Component {
  Q_OBJECT
  Q_PROPERTY(bool adaptWidth MEMBER adaptWidth_)
  Q_PROPERTY(bool adaptHeight MEMBER adaptHeight_)

 public:
  QString text() const;
  void SetText(const QString& text);

 private:
  bool adaptWidth_ = true;
  bool adaptHeight_ = false;
};

}  // namespace tavlin
