#pragma once

#include <QStringList>

#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace tavlin {

/// Shows the text of `key` on its object (a label or an input field) or else on the first label in
/// it, such as a button's, and again whenever the language changes:
///
///     Button { UiLocalize { key: "Txt.Popup.Buttons.Ok" } }
class UiLocalize : public Component {
  Q_OBJECT
  Q_PROPERTY(QString key MEMBER key WRITE SetKey)
  /// For a label that is not the first in the object.
  Q_PROPERTY(QQuickItem* target MEMBER target_)

 public:
  /// The arguments are kept for later changes of language.
  void Localize(const auto&... args) { LocalizeList({ToText(args)...}); }
  void LocalizeList(const QStringList& args);
  /// Sets the key and localises with the arguments.
  void Show(const QString& new_key, const auto&... args) {
    key = new_key;
    Localize(args...);
  }
  /// For a template's binding: the text follows at once.
  void SetKey(const QString& new_key);

  /// When empty at first, the label's own text is taken as the key.
  QString key;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Relocalize();
  void Apply(const QString& pattern, const QStringList& args);

  SceneObject* target_ = nullptr;
  QString language_;
  /// Absent until code has given arguments, or localised without any.
  std::optional<QStringList> params_;
};

/// The same for a label that is marked rich, whose arguments are escaped.
class UiLocalizeRichText : public UiLocalize {
  Q_OBJECT

 protected:
  void Awake() override;
};

}  // namespace tavlin
