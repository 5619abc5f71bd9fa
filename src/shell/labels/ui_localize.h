#pragma once

#include <QStringList>

#include <functional>

#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "foundation/localization/locale_utils.h"

namespace tavlin {

/// Shows the text of `key` on its object (a label or an input field) or else on the first label in
/// it, such as a button's, and again whenever the language changes:
///
///     Button { UiLocalize { key: "Txt.Popup.Buttons.Ok" } }
///
/// Numbers among the arguments are written anew in each language, and an argument that is a
/// function giving a text (a name looked up in the table, a time) is asked again.
class UiLocalize : public Component {
  Q_OBJECT
  Q_PROPERTY(QString key MEMBER key WRITE SetKey)
  /// For a label that is not the first in the object.
  Q_PROPERTY(QQuickItem* target MEMBER target_)

 public:
  using Argument = std::function<QString()>;

  /// The arguments are kept for later changes of language.
  void Localize(const auto&... args) { LocalizeWith({ArgumentOf(args)...}); }
  Q_INVOKABLE void LocalizeList(const QStringList& args);
  void LocalizeWith(std::vector<Argument> args);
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
  template <typename T>
  static Argument ArgumentOf(const T& value) {
    if constexpr (std::is_invocable_r_v<QString, T>) {
      return value;
    } else {
      return [value] { return LocaleUtils::Shown(value); };
    }
  }

  void Relocalize();
  void Apply(const QString& pattern, const QStringList& args);

  SceneObject* target_ = nullptr;
  QString language_;
  /// Absent until code has given arguments, or localised without any.
  std::optional<std::vector<Argument>> params_;
};

/// The same for a label that is marked rich, whose arguments are escaped.
class UiLocalizeRichText : public UiLocalize {
  Q_OBJECT

 protected:
  void Awake() override;
};

}  // namespace tavlin
