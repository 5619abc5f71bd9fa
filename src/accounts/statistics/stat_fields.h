#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "protocol/dto/statistics.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// A whole number, written as the current language writes it.
class StatsValueController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* txtValue MEMBER txtValue_)

 public:
  int Value() const { return value_; }
  void SetValue(int value);

 private:
  Label* txtValue_ = nullptr;
  int value_ = -1;
};

/// The heading of a part of a profile; the label is optional.
class ProfileContainerTitle : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* labelText MEMBER labelText_)

 public:
  void SetText(const QString& text);

 private:
  Label* labelText_ = nullptr;
};

/// One row of the last wrong words.
class LastXErrorsWordController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::UiLocalize* number MEMBER number_)
  Q_PROPERTY(tavlin::Label* word MEMBER word_)

 public:
  /// An empty word shows that there is none.
  void Initialise(int number, const QString& word);

 private:
  UiLocalize* number_ = nullptr;
  Label* word_ = nullptr;
};

/// Fills the rows in its object with the player's last wrong words.
class LastXErrorsController : public Component {
  Q_OBJECT

 public:
  void Initialise(const dto::List<dto::WordStatDto>& errors);
};

}  // namespace tavlin
