/*
 * Packs a league's result into text parameters and unpacks such parameters into the window's own
 * result, which the panel shows once all are read. Both directions use the table of text fields,
 * so their keys agree.
 */
#include "leagues_shop/share_windows/end_of_league_window.h"

#include "engine/core/format.h"
#include "leagues_shop/widgets/league_looks.h"

namespace tavlin {
namespace {

// An entry here is enough for a text field to be both written and read.
constexpr std::pair<const char*, QString LeagueResult::*> kTexts[] = {
    {"zone", &LeagueResult::mainTitle},
    {"picture", &LeagueResult::pictureUrl},
    {"upText", &LeagueResult::position},
    {"reward", &LeagueResult::reward},
    {"iconLeagueText", &LeagueResult::leagueText},
    {"topScoresReward", &LeagueResult::topScoresReward},
};

}  // namespace

TAVLIN_QML_TYPE(EndOfLeagueWindow)
TAVLIN_QML_TYPE(EndOfLeagueWindowController)

WindowParameters EndOfLeagueWindow::ParametersFor(const LeagueResult& result) {
  WindowParameters parameters{{"type", ToText(result.type)},
                              {"previousLeague", ToText(result.previousLeague)},
                              {"nextLeague", ToText(result.nextLeague)}};
  for (const auto& [key, text] : kTexts) parameters.insert(key, result.*text);
  return parameters;
}

bool EndOfLeagueWindow::ParseInitParam(const QString& key, const QString& value) {
  if (key == "type") return ParseNumber(value, type_);
  if (key == "previousLeague") return ParseNumber(value, result_.previousLeague);
  if (key == "nextLeague") {
    if (!ParseNumber(value, result_.nextLeague)) return false;
    // Parameters arrive in the order of their keys, so iconLeagueText is read before nextLeague,
    // and the short name set here replaces it.
    result_.leagueText = ShortLeagueName(result_.nextLeague);
    return true;
  }
  // Both keys lead to the same field, but the table knows only iconLeagueText.
  const QString name = key == "leagueText" ? "iconLeagueText" : key;
  const auto* text =
      std::ranges::find_if(kTexts, [&](const auto& entry) { return name == entry.first; });
  if (text == std::end(kTexts)) return false;
  result_.*text->second = value;
  return true;
}

void EndOfLeagueWindow::AfterSetInitParameters() {
  // Without a type parameter this is the enum's value for 0.
  result_.type = static_cast<EndOfLeagueType>(type_);
  panel_->Show(result_);
}

}  // namespace tavlin

#include "moc_end_of_league_window.cpp"
