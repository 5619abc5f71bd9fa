#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// Shows the name of the dictionary's language on `text`, or on its own object.
class SetGameLanguage : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* text MEMBER text_)

 public:
  Q_INVOKABLE void RefreshText();

 protected:
  void Start() override;

 private:
  Label* text_ = nullptr;
};

/// Hides its object unless the interface's language is `locale` when it is created.
class ByLocaleActivationBehaviour : public Component {
  Q_OBJECT
  Q_PROPERTY(QString locale MEMBER locale_)

 protected:
  void Awake() override;

 private:
  QString locale_;
};

}  // namespace tavlin
