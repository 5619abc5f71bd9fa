/*
 * Writes a cup's result as text parameters and reads it back through the same table of keys.
 * Reading only fills the result; the panel is drawn when the controller passes on the theme, which
 * has to happen between the launch and the rendering of the picture.
 */
#include "leagues_shop/share_windows/tavlin_cup_end_window.h"

#include "engine/core/format.h"

namespace tavlin {
namespace {

constexpr auto kPositionKey = "position";
constexpr std::pair<const char*, int CupResult::*> kAmounts[] = {
    {"coinsReward", &CupResult::coinsReward},
    {"jokersReward", &CupResult::jokersReward},
    {"coinsBonus", &CupResult::coinsBonus},
    {"jokersBonus", &CupResult::jokersBonus},
};

}  // namespace

TAVLIN_QML_TYPE(TavlinCupEndWindow)
TAVLIN_QML_TYPE(TavlinCupEndController)

WindowParameters TavlinCupEndWindow::ParametersFor(const CupResult& result) {
  WindowParameters parameters{{kPositionKey, ToText(result.position)}};
  for (const auto& [key, amount] : kAmounts) parameters.insert(key, ToText(result.*amount));
  return parameters;
}

bool TavlinCupEndWindow::ParseInitParam(const QString& key, const QString& value) {
  if (key == kPositionKey) return ParseNumber(value, result_.position);
  for (const auto& [name, amount] : kAmounts) {
    if (key != name) continue;
    // Unlike the position, an amount that is no number is accepted and counts as 0.
    result_.*amount = value.toInt();
    return true;
  }
  return false;
}

void TavlinCupEndController::Init(const TournamentThemeDecorator& theme) {
  // Once the window is gone, window() is null, the cast gives null as well and the theme is
  // dropped.
  if (auto* cup = qobject_cast<TavlinCupEndWindow*>(window())) cup->Init(theme);
}

}  // namespace tavlin

#include "moc_tavlin_cup_end_window.cpp"
