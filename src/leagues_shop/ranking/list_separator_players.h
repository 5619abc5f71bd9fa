#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "protocol/dto/leagues.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// The bar above the first row of a zone, which names the league that the zone leads to.
class Leagues_ListSeparatorPlayers : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* label MEMBER label_)
  Q_PROPERTY(tavlin::UiLocalize* text MEMBER text_)
  Q_PROPERTY(tavlin::Picture* arrow MEMBER arrow_)

 public:
  /// The arrow points up, right or down with the zone.
  void Init(const QString& key, int level, dto::LeagueZoneDto zone, const QColor& background,
            const QColor& textColor);

 private:
  Label* label_ = nullptr;
  UiLocalize* text_ = nullptr;
  Picture* arrow_ = nullptr;
};

}  // namespace tavlin
