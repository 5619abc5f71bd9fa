#pragma once

#include "engine/ui/selectable.h"

namespace tavlin {

/// A line of text that the player edits; `Editable` in QML. Qt's text input, which the kit puts
/// inside, does the editing.
class InputField : public Selectable {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(int characterLimit READ characterLimit WRITE SetCharacterLimit NOTIFY limitChanged)
  Q_PROPERTY(QQuickItem* editor MEMBER editor_)

 public:
  QString text() const { return text_; }
  void SetText(const QString& text);
  /// 0 means no limit.
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);

  /// Every text passes through `filter`, which may drop or change characters.
  void SetFilter(std::function<QString(const QString&)> filter) { filter_ = std::move(filter); }

  /// Gives it the keyboard, or takes that away.
  Q_INVOKABLE void Activate();
  void Deactivate();
  bool IsFocused() const;

  /// For the kit: the player pressed Enter (`submit`) or left the field.
  Q_INVOKABLE void Finish(bool submit);

  void OnPointerClick(PointerEvent&) override { Activate(); }

  Event<QString> OnValueChanged;
  Event<QString> OnSubmit;
  /// After Enter and when the field loses the keyboard.
  Event<QString> OnEndEdit;

 signals:
  void textChanged();
  void limitChanged();
  void valueChanged(const QString& text);
  void submitted(const QString& text);
  void endEdit(const QString& text);

 private:
  QString text_;
  int limit_ = 0;
  std::function<QString(const QString&)> filter_;
  SceneObject* editor_ = nullptr;
};

}  // namespace tavlin
