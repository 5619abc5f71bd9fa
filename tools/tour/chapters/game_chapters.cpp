// The first launch, and everything on and after the board.

#include "foundation/localization/localization.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

using namespace test;

/// What the player writes to Margot, as a player of the tour's language would.
QString Cheer() {
  const QString language = Localization::instance().currentLanguage();
  // Codes that are not listed, such as en_US, fall through to the plain "Bravo!" below. The French
  // text has a no-break space before its exclamation mark, so a line break in the chat cannot part
  // the two.
  const std::pair<const char*, const char*> kCheers[] = {{"fr_FR", "Bravo\u00a0!"},
                                                         {"it_IT", "Brava!"},
                                                         {"es_ES", "¡Bravo!"},
                                                         {"de_DE", "Gut gemacht!"},
                                                         {"pt_BR", "Mandou bem!"}};
  for (const auto& [code, cheer] : kCheers) {
    if (language == code) return QString::fromUtf8(cheer);
  }
  return "Bravo!";
}

// Runs on an empty scenario, from the splash through the guest login and the whole tutorial back
// to Home. Each step relies on the screen the one before it left in view, so steps can't be moved
// around freely.
void FirstLaunch(Visit& app) {
  app.Step(3);
  // Zero seconds instead of the usual 1.2, so that no more of the start goes by before the
  // picture.
  app.Look("splash", 0);
  app.WaitForLevel("Login");
  app.Look("login");
  app.Click("guest");
  app.Answer("AlertGuestPopup", "guest-warning", "stayGuest");
  app.WaitForLevel("Home");
  app.Look("welcome", 2);

  app.Click("startTutorial");
  app.Answer("PopupGameboardExplanationsKey", "tutorial-rules");
  WaitForBoard(app);
  app.Look("tutorial-first-move");
  PlayMove(app, LegalMoves().front());
  app.WaitFor("afterFirstWord");
  app.Look("tutorial-first-word");
  app.Click("afterFirstWord/valid");

  PlayBestMove(app);
  PlayBestMove(app);
  WaitForTurn(app);
  // LayWord only puts the tiles down; nothing is sent until playWord is clicked, as in
  // PlayGibberish. The tiles are taken back after the picture, so that PlayToEnd starts from a
  // board without them.
  LayWord(app, LegalMoves().at(0).tiles);
  app.Look("board-word-laid");
  app.Click("takeBack");
  app.Advance(0.5);
  PlayToEnd(app);

  app.WaitForLevel("EndOfGame");
  app.Look("tutorial-result", 2);
  app.Click("continue");
  app.Answer("LastTutoMessagePopupKey", "tutorial-end");
  app.Look("home-after-tutorial", 2);
}

// Returns as soon as the board marks the word as bad. The popup that follows is left to the
// caller, because it differs: Help gets one popup for the first unknown word and another for the
// second.
void PlayGibberish(Visit& app) {
  LayWord(app, Gibberish());
  app.Click("playWord");
  app.WaitFor("badWord");
}

void Help(Visit& app) {
  ArriveHome(app);
  StartGame(app);
  PlayGibberish(app);
  app.Look("unknown-word", 0.4);
  app.Answer("PopupFirstWrongWordController", "first-unknown-word", "useJoker");
  // The joker popup has been answered, but the next word can be laid only once it is the player's
  // turn again.
  WaitForTurn(app);
  PlayGibberish(app);
  app.Answer("PopupWrongWordUseJokersController", "joker-or-skip", "useJoker");
  WaitForTurn(app);

  app.Click("hint");
  app.Answer("PopupHintNotFreeKey", "hint-price");
  app.Look("hint", 2);
  app.Click("autoplay");
  // The hint above was accepted with the default button, "valid". Autoplay and skip are cancelled
  // instead, so their popups are pictured while the game stays where it is for the board menu.
  app.Answer("PopupAutoplayNotFreeKey", "autoplay-price", "cancel");
  app.Click("skip");
  app.Answer("SkipConfirm", "skip", "cancel");

  app.Click("gameMenu");
  app.Look("board-menu");
  app.Click("aboutVortex");
  app.Look("about-the-vortex", 0.5);
  app.Click(Cell(2, 2));
  app.Look("about-the-stars", 0.5);
}

// Goes through three games of the full-list scenario: one in play, one lost and one won.
// GameAgainst is dereferenced at once, so the scenario must keep a game against each of these
// opponents.
void Opponent(Visit& app) {
  ArriveHome(app);
  OpenGameFromList(app, GameAgainst("Margot")->id);
  WaitForBoard(app);
  WaitForTurn(app);
  app.Look("board");
  app.Click("openChat");
  app.Click("chatInput");
  app.Type(Cheer());
  app.Key(Qt::Key_Return);
  app.Look("chat");
  app.Click("chatSwitch");
  app.Look("chat-off");
  app.Back();
  // The move below is made on the board, so the chat has to be gone first.
  app.WaitUntilGone("chat");
  PlayBestMove(app);
  app.Look("board-waiting");
  app.BackTo("Home");

  OpenGameFromList(app, GameAgainst("Lorenzo")->id);
  app.WaitForLevel("EndOfGame", 60);
  app.Look("defeat", 2);
  app.Click("close");
  app.WaitForLevel("Home");

  OpenGameFromList(app, GameAgainst("Edda")->id);
  app.WaitForLevel("EndOfGame", 60);
  app.Look("victory");
  app.Click("replay");
  app.WaitForLevel("ReplayGameboard");
  app.Look("replay-intro");
  // Twelve seconds pass before this picture, 240 frames at the 0.05 seconds Look uses, so it shows
  // the replay under way and not its intro again.
  app.Look("replay", 12);
}

void LevelUp(Visit& app) {
  ArriveHome(app);
  OpenGame(app);
  PlayToEnd(app);
  app.Answer("LevelUp_Popup", "level-up", "share");
  app.WaitFor("shareSheet/sharedPicture");
  app.Look("share-level-up");
  // The share sheet has to be closed before the next popup, the unlocked bet, can be answered.
  app.Click("shareSheet/close");
  app.Answer("UnlockBet_Popup", "bet-unlocked");
}

void Ads(Visit& app) {
  ArriveHome(app);
  StartGame(app);
  WaitForTurn(app);
  app.Look("board-with-banner", 3);
  app.Click("rewardedVideo");
  app.WaitFor("placeholderVideo");
  app.Look("video");
  app.Answer("RewardedButtonPopupRewardSuccess", "video-reward");

  // The second argument is the length of a frame: 105 seconds in steps of one second take about
  // 105 frames, where Look's 0.05 would take 2100. The interstitial is awaited only after the move
  // that follows.
  app.Advance(105, 1);
  SendMove(app, LegalMoves().front());
  app.WaitFor("placeholderInterstitial");
  app.Look("interstitial");
}

}  // namespace

// Each entry holds the name that --chapter accepts, the scenario that Play passes to the app, and
// the function that plays it. The chapters don't build on each other, since each one gets its own
// Visit.
std::vector<Chapter> GameChapters() {
  return {{"first-launch", "", FirstLaunch},
          {"help", "returning", Help},
          {"opponent", "full-list", Opponent},
          {"level-up", "match-point,level-up", LevelUp},
          {"ads", "high-level", Ads}};
}

}  // namespace tavlin::tour
