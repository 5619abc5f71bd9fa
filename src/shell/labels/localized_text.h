#pragma once

#include <QString>

#include <functional>

namespace tavlin {

class Label;

/// Shows a text that code puts together, now and again after each change of language.
void ShowLocalized(Label* label, const std::function<QString()>& text);
/// A player's name; a guest's given name, which nobody chose, in each language in turn.
void ShowPlayerName(Label* label, const QString& name);
/// A count, in the figures of each language in turn.
void ShowNumber(Label* label, qint64 number);

}  // namespace tavlin
