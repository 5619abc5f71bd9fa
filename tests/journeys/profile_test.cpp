/*
 * Drives the profile popups, the picture browser, the name editor, favourites and blocking through
 * clicks and typed text, then checks the screen, the service singletons and the requests sent.
 * Most tests share a fixture that signs in a guest and lays out a small photo folder. Server
 * trouble is staged on app.http() before the click that sends the request: a scripted refusal, a
 * held answer, or a handler that serves the request and then reports a timeout. Popups have to be
 * answered before the test can go on with the screen behind them.
 */
#include <gmock/gmock.h>

#include <QFile>

#include "accounts/local_player.h"
#include "accounts/popups/popup_edit_name_controller.h"
#include "accounts/profile/block_warning.h"
#include "accounts/profile/svc_profile.h"
#include "engine/core/wiring.h"
#include "engine/ui/picture.h"
#include "foundation/localization/locale_utils.h"
#include "platform/pictures/desktop_picture_picker.h"
#include "protocol/dto/friends.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/svc_popup.h"
#include "support/account_steps.h"
#include "support/game_steps.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

struct Profile : testing::Test {
  // The app member is initialised before this body runs, so signing in and asking for its folder
  // already work here.
  Profile() {
    app.SignInAsGuest();
    // Roots the picture browser in a folder of this test's own, so that it lists just what is
    // created below.
    Wiring::Provide<IPicturePicker>(
        std::make_shared<DesktopPicturePicker>(app.folder() + "/photos"));
    QDir(app.folder()).mkpath("photos/Holiday");
    // Wide on purpose, so that a test can see it become square, and of one colour, so that a
    // single pixel is enough to recognise it later.
    QImage photo(1600, 900, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(app.folder() + "/photos/Holiday/beach.png");
    // A JSON file under a picture's ending: the browser lists it, but it cannot be read as a
    // picture.
    QFile::copy(":/assets/config/Common.json", app.folder() + "/photos/Holiday/notes.jpg");
  }

  // Works from the top folder and from inside Holiday alike: the folder is clicked only if it is
  // on show, since the browser may open where it was last left.
  void ChoosePicture(const QString& name) {
    app.Click("choosePicture");
    if (app.Shows("Holiday")) app.Click("Holiday");
    app.Screenshot("profile_picture_browser");
    app.Click(name);
  }

  void Save() {
    app.Click("saveProfile");
    app.Settle();
  }

  // Returns a copy, so a caller can still use the id and name after a block or a removal has
  // changed the list. Each call reads the list anew and may therefore give another player later
  // on. The list must not be empty.
  static dto::FriendsStatsListItemDto Favourite() {
    return *SvcPlayerFriendsStats::Instance().Data()->items.at(0);
  }

  void OpenFavourite() {
    SvcProfile::Instance().ShowProfile(Favourite().publicId, Favourite().opponentName, true);
    app.WaitFor("PopupProfileOther");
    app.Advance(1);
  }

  App app{{.scenario = "full-list,high-level"}};
};

TEST_F(Profile, ShowsTheStatisticsAndLeadsToAFavourite) {
  // Gives the favourites different scores against a constant 6, so that the profile has both kinds
  // of result to draw: 5 to 6 for the first, then 8 to 6, 11 to 6 and so on. The items are changed
  // in place, which has to happen before the profile opens.
  for (int wins = 2; const auto& favourite : SvcPlayerFriendsStats::Instance().Data()->items) {
    favourite->playerScore = wins += 3;
    favourite->opponentScore = 6;
  }
  OpenOwnProfile(app);
  app.Screenshot("profile");
  EXPECT_EQ(app.Text("coinsWon"), "48,250");
  EXPECT_THAT(app.CutOffTexts(), testing::IsEmpty());
  app.Click("ownProfile/picture");
  app.Screenshot("profile_wide_picture");
  app.Back();
  EXPECT_FALSE(app.Shows("widePicture"));

  app.Click("friendBar");
  app.Advance(1);
  app.Screenshot("profile_graph");
  app.Click("showProfile");
  app.WaitFor("PopupProfileOther");
  app.Advance(1);
  app.Screenshot("profile_other");
  // Closes just the favourite's profile; the player's own is still open beneath it.
  app.Back();
  EXPECT_FALSE(app.Shows("PopupProfileOther"));
  EXPECT_TRUE(app.Shows("ownProfile"));
}

TEST_F(Profile, RenamesOnlyWhatTheServerAccepts) {
  OpenSettings(app);
  OpenOwnProfile(app);
  const QString before = LocalPlayerOrEmpty()->Name();
  app.Click("editProfile");
  app.Click("nameInput");
  app.Type("Zoë <b>_9! ");
  app.Screenshot("profile_editing");
  // Refuses the first save only. The second one further down gets the server's ordinary answer.
  app.http().Script("/player/update/data", RefusalWith("UK0000"));
  Save();
  AnswerPopup(app, "retry_Txt.Popup.Message.UpdatePlayerNameError", "valid");
  EXPECT_EQ(LocalPlayerOrEmpty()->Name(), before);

  // Nothing is typed again: the refused save left the editor open with its text, so saving once
  // more sends the same name.
  Save();
  // Out of "Zoë <b>_9! " the letter ë, the angle brackets, the exclamation mark and the space at
  // the end are dropped, while the inner space and the underscore stay.
  EXPECT_EQ(app.Text("playerName"), "Zo b_9");
  OpenSettings(app);
  EXPECT_EQ(app.Text("playerName"), "Zo b_9");
}

TEST_F(Profile, ChangesAndRemovesThePicture) {
  // Collects the flag of each picture announcement in order, so that the test can see a picture
  // being shown and then taken back.
  QList<bool> announced_unknown;
  SvcProfile::Instance().profilePictureChanged.Add(
      &app.http(), [&](const QImage&, bool unknown) { announced_unknown << unknown; });
  OpenOwnProfile(app);
  app.Click("editProfile");
  ChoosePicture("notes.jpg");
  AnswerPopup(app, "retry_Txt.Profile.Picture.Unreadable", "valid");

  ChoosePicture("beach.png");
  // The 1600 by 900 photo has been brought to a square of 512 by 512 before anything is sent.
  EXPECT_EQ(SvcProfile::Instance().tempPicture.size(), QSize(512, 512));
  app.http().Script("/player/update/picture", RefusalWith("PH1000"));
  Save();
  AnswerPopup(app, "retry_Txt.Popup.Message.UpdatePlayerPictureError.TooMuch", "valid");
  // The unreadable file announced nothing. The photo was announced as known (false), and the
  // refusal put the unknown picture back (true).
  EXPECT_THAT(announced_unknown, ElementsAre(false, true));
  // As the server refuses bytes that are no picture.
  app.Click("editProfile");
  ChoosePicture("beach.png");
  app.http().Script("/player/update/picture", RefusalWith("UK0000"));
  Save();
  AnswerPopup(app, "retry_Txt.Popup.Message.UpdatePlayerPictureError.General", "valid");
  // Neither refusal may leave an address behind, or the app would point to a picture the server
  // never took.
  EXPECT_EQ(LocalPlayerOrEmpty()->PictureUrl(), "");

  app.Click("editProfile");
  ChoosePicture("beach.png");
  Save();
  app.Screenshot("profile_with_picture");
  EXPECT_NE(LocalPlayerOrEmpty()->PictureUrl(), "");

  app.Click("editProfile");
  app.Click("removePicture");
  // Leaving without saving has to clear the mark for deletion too; otherwise a later save of
  // something else would remove the picture. The second round saves, and only then is the address
  // emptied.
  app.Back();
  EXPECT_FALSE(SvcProfile::Instance().deletingPicture);
  app.Click("editProfile");
  app.Click("removePicture");
  Save();
  EXPECT_EQ(LocalPlayerOrEmpty()->PictureUrl(), "");
}

TEST_F(Profile, OffersToRemoveOnlyAPictureThatThereIs) {
  OpenOwnProfile(app);
  app.Click("editProfile");
  ASSERT_EQ(LocalPlayerOrEmpty()->PictureUrl(), "");
  EXPECT_FALSE(app.Shows("removePicture"));
  // Nothing is saved yet, so the button follows the picture being edited, not the stored one:
  // choosing brings it up and removing takes it away again.
  ChoosePicture("beach.png");
  EXPECT_TRUE(app.Shows("removePicture"));
  app.Click("removePicture");
  EXPECT_FALSE(app.Shows("removePicture"));

  ChoosePicture("beach.png");
  Save();
  app.Click("editProfile");
  app.Screenshot("profile_editing_picture");
  EXPECT_TRUE(app.Shows("removePicture"));
  app.Click("removePicture");
  EXPECT_FALSE(app.Shows("removePicture"));
  // Cancelling drops the pending removal, so the saved picture is there to be removed when editing
  // starts again.
  app.Click("cancelEditing");
  app.Click("editProfile");
  EXPECT_TRUE(app.Shows("removePicture"));
}

TEST_F(Profile, ThePictureBrowserGoesUpByTheFoldersNameToo) {
  OpenOwnProfile(app);
  app.Click("editProfile");
  app.Click("choosePicture");
  // There are two places to click for going up: the folder's name inside the button, and the
  // button itself. Both passes start at the top folder, because the first one ends there.
  for (const char* up : {"parentFolder/folderName", "parentFolder"}) {
    app.Click("Holiday");
    EXPECT_EQ(app.Text("folderName"), "Holiday");
    app.Click(up);
    EXPECT_EQ(app.Text("folderName"), "photos") << up;
    EXPECT_TRUE(app.Shows("Holiday"));
  }
  app.Screenshot("profile_picture_browser_top");
  app.Click("pictureBrowser/close");
}

TEST_F(Profile, ReportsAndBlocksAPlayer) {
  const auto blocked = Favourite();
  OpenFavourite();
  app.Click("problem");
  app.Screenshot("profile_report");
  app.Click("report");
  EXPECT_TRUE(app.platform().urls().opened.last().toString().contains(blocked.publicId));

  // The first attempt is refused. The profile has to stay open after that message, as the second
  // attempt starts from the same popup.
  app.http().Script("/block/player", RefusalWith("UK0000"));
  app.Click("block");
  AnswerPopup(app, "BlackListProfile", "valid");
  AnswerPopup(app, "noBlackList", "valid");
  app.Click("problem");
  app.Click("block");
  AnswerPopup(app, "BlackListProfile", "valid");
  app.WaitUntilGone("PopupProfileOther");

  app.Settle();
  // Uses the copy taken at the start, since the first favourite in the list may be someone else
  // once the block has gone through.
  SvcProfile::Instance().ShowProfile(blocked.publicId, blocked.opponentName, true);
  app.WaitFor("blocked");
  app.Click("problem");
  EXPECT_FALSE(app.Shows("PopupProfileOther/play") || app.Shows("block"));
  app.Click("reportPanel/close");
  app.Screenshot("profile_blocked");
}

// Blocking resigns the running games against that player: the question says which, and what the
// player loses and the other wins by it. The player leaves the Opponents screen's lists at once.
TEST_F(Profile, TheBlockingQuestionNamesWhatItCostsAndTheBlockedLeaveTheOpponents) {
  dto::Ref<dto::ListGameItemDto> running;
  const auto& games = *SvcPlayerGames::Instance().Data();
  for (const auto* list : {&games.yourMoves, &games.theirMoves}) {
    for (const auto& game : list->NonNull()) {
      // Looks for a game that a block would resign with a cost to name: against a person,
      // accepted, with no bet still to be placed, and not finished. The loops do not stop at a
      // match, so the last one found is used.
      if (game->type == dto::GameTypeDto::FRIEND_CODE && game->accepted && !game->haveToBet &&
          !game->state->isFinished) {
        running = game;
      }
    }
  }
  ASSERT_TRUE(running && running->betGain > 0);
  const QString code = running->opponentPublicId;
  // The Opponents screen is to show this player under the favourites, so the opponent is added if
  // the scenario has not done so already.
  if (!SvcPlayerFriendsStats::Instance().IsFriend(code)) {
    SvcPlayerFriendsStats::Instance().AddFriend(code, {}, {});
    app.Settle();
  }
  app.Click("moreTab");
  app.Click("opponents");
  app.WaitForLevel("Opponents");
  ASSERT_TRUE(app.Shows("favorites/" + code));
  app.Click("favorites/" + code + "/profile");
  app.WaitFor("PopupProfileOther");
  app.Advance(1);
  app.Click("problem");
  app.Click("block");
  app.WaitForPopup("BlackListProfile");
  const QString question = app.Text("BlackListProfile");
  // Builds the expected sentence from the game itself, so the scores, the stake, the name and the
  // gain in the question must all belong to that game.
  EXPECT_TRUE(question.contains(LocaleUtils::Get(
      "Txt.Popup.BlackList.Block.Running.Game", running->yourScore, running->theirScore,
      running->betPrice, LocaleUtils::GetPlayerName(running->opponentName), running->betGain)))
      << question;
  app.Screenshot("profile_block_cost");
  AnswerPopup(app, "BlackListProfile", "valid");
  app.WaitUntilGone("PopupProfileOther");
  app.Settle();
  EXPECT_FALSE(app.Shows("favorites/" + code));
  EXPECT_FALSE(app.Shows("lastOpponents/" + code));

  // Without a game under way, the question says only what the block itself does.
  const auto other = Favourite();
  SvcProfile::Instance().ShowProfile(other.publicId, other.opponentName, true);
  app.WaitFor("PopupProfileOther");
  app.Advance(1);
  app.Click("problem");
  app.Click("block");
  app.WaitForPopup("BlackListProfile");
  // The next favourite may have a running game as well, so the expected wording is worked out from
  // the game lists: the plain message appears exactly when there is no such game.
  const bool playing =
      !BlockWarning::RunningGamesAgainst(*SvcPlayerGames::Instance().Data(), other.publicId)
           .empty();
  EXPECT_EQ(
      app.Text("BlackListProfile").contains(LocaleUtils::Get("Txt.Popup.BlackList.Block.Message")),
      !playing);
}

TEST_F(Profile, ShowsOneProfileAtATimeUntilTheScreenChanges) {
  SvcProfile& profiles = SvcProfile::Instance();
  profiles.ShowMyProfile();
  app.Advance(1.5);
  app.Screenshot("profile_popup");
  profiles.ShowFakePlayerProfile();
  app.Advance(0.5);
  app.Screenshot("profile_private");
  // The computer's profile has replaced the player's own, and it offers no way to report or block.
  EXPECT_FALSE(app.Shows("PopupProfileMe") || app.Shows("problem"));

  // Asks for the same player twice in a row, the second time through OpenFavourite. A single
  // profile request must serve both.
  profiles.ShowProfile(Favourite().publicId, "Twice", true);
  OpenFavourite();
  EXPECT_EQ(app.http().Count("/player/profile"), 1);

  constexpr auto kNewGame = "/game/new/friend_code";
  // Holding the answer keeps the new game from starting, so the profile is still open for the
  // checks below.
  app.http().Hold(kNewGame);
  app.Click("PopupProfileOther/play");
  EXPECT_THAT(app.http().Last(kNewGame).Params().values(), testing::Contains(Favourite().publicId));

  // Covers one change of screen and no more: the profile outlives the first reload of Home and is
  // closed by the second.
  profiles.IgnoreNextViewChange();
  for (const bool stays : {true, false}) {
    TavlinAppRoot::Root()->SwitchToLevel("Home", {ViewConstants::ForceReload});
    app.Advance(0.5);
    EXPECT_EQ(app.Shows("PopupProfileOther"), stays);
  }
}

TEST_F(Profile, TheComputerOpponentsProfileStaysThroughAChangeOfScreen) {
  SvcProfile::Instance().ShowFakePlayerProfile();
  app.Advance(0.5);
  TavlinAppRoot::Root()->SwitchToLevel("Home", {ViewConstants::ForceReload});
  app.Settle();
  app.Advance(0.5);
  // Home's prompts come in front of it, and the key closes what is in front first.
  for (int i = 0; i < 3 && !app.PopupKey().isEmpty(); ++i) {
    app.Back();
    app.Advance(0.5);
  }
  // The loop gives up after three prompts, so this makes sure that the next Back reaches the
  // profile and not a popup in front of it.
  ASSERT_TRUE(app.PopupKey().isEmpty());
  ASSERT_TRUE(app.Shows("PopupProfileOther"));
  app.Back();
  app.Advance(0.5);
  EXPECT_FALSE(app.Shows("PopupProfileOther"));
  EXPECT_EQ(app.Level(), "Home");
}

TEST_F(Profile, TheNameEditorSendsTheNameAsTyped) {
  // Three spaces count as no name and send nothing. "Robin " is sent once and keeps its last
  // space, unlike a name saved in the profile's own editor.
  for (const QString typed : {"   ", "Robin "}) {
    SvcPopup::Instance()
        .ShowTemplatePopup<PopupEditNameController>("EditName",
                                                    "prefabs/Popups/PopupEditNamePrefab")
        ->Configure(true);
    // Forgets the requests of the pass before, so that the count below is 0 or 1 for this name
    // alone; the comparison relies on false being 0 and true being 1.
    app.http().ClearRequests();
    app.Advance(0.5);
    app.Type(typed);
    AnswerPopup(app, "EditName", "valid");
    app.WaitUntilGone("EditName");
    EXPECT_EQ(app.http().Count("/player/update/data"), typed == "Robin ");
  }
  EXPECT_EQ(LocalPlayerOrEmpty()->Name(), "Robin ");
}

TEST_F(Profile, AnEditBegunOnTheBoardIsResumedUntilItIsCancelledOrSaved) {
  const auto begin_editing = [&] {
    app.Click("playerPanel");
    app.Click("editProfile");
    app.Type("Robin");
  };
  StartGame(app, GameType::FRIEND_CODE, Favourite().publicId);
  WaitForTurn(app);
  // The board may open with the prompt for a name, which would take the clicks and the typing
  // meant for the profile.
  if (app.PopupKey() == "EditName") app.Click("EditName/cancel");
  begin_editing();
  app.Back();
  EXPECT_FALSE(app.Shows("PopupProfileMe"));
  // Going back counts as cancelling: the typed name is thrown away, so there is nothing left to
  // resume.
  EXPECT_EQ(SvcProfile::Instance().tempName, "");

  begin_editing();
  // Reloads the board in the middle of an edit. The next step clicks inside the editor without
  // opening it, which works only if the edit has come back by itself, and the name typed before
  // the reload is saved along with the picture.
  TavlinAppRoot::Root()->SwitchToLevel("Gameboard", {ViewConstants::ForceReload});
  app.Advance(2);
  app.Screenshot("profile_on_board");
  ChoosePicture("beach.png");
  Save();
  app.Back();
  EXPECT_EQ(LocalPlayerOrEmpty()->Name(), "Robin");
  const auto* shown = app.Find("playerPanel")->property("picture").value<Picture*>();
  // The whole photo is dark cyan, so its corner pixel shows that the panel on the board has taken
  // over the new picture.
  EXPECT_EQ(shown->texture().pixelColor(0, 0), Qt::darkCyan);

  app.Click("opponentPanel");
  app.WaitFor("PopupProfileOther");
  EXPECT_FALSE(app.Shows("PopupProfileOther/play"));
}

// The server blocked the player, and no answer said so: the app does not claim that nothing
// happened, and its lists follow what the server holds.
TEST_F(Profile, ABlockThatNoAnswerToldOfIsSaidToBeAwaited) {
  const auto blocked = Favourite();
  OpenFavourite();
  // Serves the request first, so the server really blocks the player, and only then reports a
  // timeout in place of the answer.
  app.http().Handle("/block/player", [this](const SentRequest& request) {
    app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  app.Click("problem");
  app.Click("block");
  AnswerPopup(app, "BlackListProfile", "valid");
  app.Await("the news", [&] { return app.Text().contains("whether"); });
  EXPECT_FALSE(app.Text().contains("could not")) << app.Text().toStdString();
  AnswerPopup(app, app.PopupKey(), "valid");
  app.Settle();
  EXPECT_FALSE(SvcPlayerFriendsStats::Instance().IsFriend(blocked.publicId));
}

// The server took the favourite off, and no answer said so: the star shows what the server's list
// then says, not what it held before.
TEST_F(Profile, AFavouriteChangeThatNoAnswerToldOfEndsAsTheServerHoldsIt) {
  const auto favourite = Favourite();
  OpenFavourite();
  // The star must be on at the start, or the click below would add a favourite instead of removing
  // one.
  ASSERT_TRUE(app.Find("PopupProfileOther/favorite")->property("isFavorite").toBool());
  app.http().Handle("/friend/delete", [this](const SentRequest& request) {
    app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  app.Click("PopupProfileOther/favorite");
  app.Await("the news", [&] { return !app.PopupKey().isEmpty(); });
  AnswerPopup(app, app.PopupKey(), "valid");
  app.Settle();
  EXPECT_FALSE(SvcPlayerFriendsStats::Instance().IsFriend(favourite.publicId));
  EXPECT_FALSE(app.Find("PopupProfileOther/favorite")->property("isFavorite").toBool());
}

// The server stored the picture, and no answer said so for minutes: the player hears that the
// answer is awaited, not that it failed, and then sees the picture that the server holds.
TEST_F(Profile, APictureWhoseAnswerIsAwaitedIsShownOnceTheServerTellsOfIt) {
  // Shared with the handler, which counts it down once per request: 2, 1 and 0 still time out, and
  // the fourth request reaches -1 and gets its reply. That is why four requests are expected at
  // the end. The server handles all four, the lost ones included.
  auto lost = std::make_shared<int>(3);
  app.http().Handle("/player/update/picture", [this, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return --*lost < 0 ? reply : HttpFailure(HttpState::kTimedOut);
  });
  OpenOwnProfile(app);
  app.Click("editProfile");
  ChoosePicture("beach.png");
  // Clicks the button directly instead of calling Save(), because the first message has to be
  // caught while the answer is still awaited.
  app.Click("saveProfile");
  app.Await(
      "a word", [&] { return app.Text().contains("whether your change was saved"); }, 65);
  EXPECT_FALSE(app.Text().contains("could not") || app.Text().contains("try again"));
  AnswerPopup(app, app.PopupKey(), "valid");
  app.Await(
      "the news", [&] { return app.Text().contains("your change was saved"); }, 300);
  AnswerPopup(app, app.PopupKey(), "valid");
  app.Settle();
  EXPECT_NE(LocalPlayerOrEmpty()->PictureUrl(), "");
  EXPECT_EQ(app.http().Count("/player/update/picture"), 4);
}

TEST_F(Profile, ALoadThatIsCutShortBlocksNothing) {
  // With the friends' statistics held back across the relaunch, the profile has to wait for them
  // and puts up its spinner.
  app.http().Hold("/friend/stats");
  app.Relaunch();
  app.WaitForLevel("Home");
  SvcProfile::Instance().ShowMyProfile();
  // Without this check the last one would also pass if no spinner had ever appeared.
  ASSERT_TRUE(SvcSpinner::Instance().hasSpinner("ProfileCheck"));
  SvcProfile::Instance().HideProfile();
  EXPECT_FALSE(SvcSpinner::Instance().hasSpinner("ProfileCheck"));
}

TEST_F(Profile, ExplainsWhyAPrivatePlayerCannotBeAFavourite) {
  OpenFavourite();
  // The star toggles: this click takes the favourite off, so that the next one asks to add the
  // player again and meets the refusal.
  app.Click("PopupProfileOther/favorite");
  app.Settle();
  app.http().Script("/friend/new", RefusalWith("PA0000"));
  app.Click("PopupProfileOther/favorite");
  AnswerPopup(app, "PopupAddFavoriteProfilePrivateAccountKey", "valid");
  app.Settle();
  // The explanation must be the only message, and the star must fall back to off.
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_FALSE(app.Find("PopupProfileOther/favorite")->property("isFavorite").toBool());
}

// Does without the fixture, whose scenario comes with friends and games already played.
TEST(NewProfile, ShowsPlaceholdersBeforeTheFirstGame) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  OpenOwnProfile(app);
  app.Screenshot("profile_new");
  app.Wheel("ownProfile", 30);
  app.Advance(1);
  app.Screenshot("profile_new_graph");
  app.Click("friendBar");
  app.Advance(0.5);
  // The placeholder bars look like the graph but stand for nobody, so clicking one selects
  // nothing.
  EXPECT_FALSE(app.Shows("selection"));
}

}  // namespace

}  // namespace tavlin::test
