#pragma once

#include <QValidator>

#include "engine/ui/input_field.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Lets a guest choose a name.
class PopupEditNameController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::InputField* nameInput MEMBER nameInput_)

 public:
  static constexpr auto KEY = "EditName";
  /// Tells the player what became of a new name whose answer had been awaited.
  static void TellNewsOfNames();

  /// Without `editInPlace` the popup moves aside for the system's text-entry bar.
  void Configure(bool editInPlace);
  /// The character itself when a name may hold it, else the null character.
  static QChar OnNameValidateInput(QChar addedChar);

  Q_INVOKABLE void SendName();
  /// Gives up, without sending.
  Q_INVOKABLE void OnBackPressed() override;
  void PopupShown() override;

 private:
  static void Close();

  InputField* nameInput_ = nullptr;
};

/// Keeps out of a text field whatever a player's name may not hold, and tells every character it
/// has kept out since the field was opened, so that no letter of a name is lost unnoticed.
class PlayerNameValidator : public QValidator {
  Q_OBJECT
  /// The most characters a name may hold. An edit that would go beyond is refused whole, rather
  /// than the name cut short.
  Q_PROPERTY(int longest MEMBER longest_)

 public:
  State validate(QString& text, int& cursor) const override;
  /// For a field that is opened again.
  Q_INVOKABLE void Forget() { refused_.clear(); }

 signals:
  /// `characters` are the refused ones, each once, in the order they came.
  void refused(const QStringList& characters) const;
  void tooLong(int longest) const;

 private:
  mutable QStringList refused_;
  int longest_ = 0;
};

}  // namespace tavlin
