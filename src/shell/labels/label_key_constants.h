/*
 * Gathers the keys of shared texts under C++ names, together with functions that complete or
 * choose a key. A constant is not yet a text: it has to go through Localization's Get, as
 * UiLocalize does, before it can be shown. A constant may be renamed freely, but its string must
 * stay equal to the entry in the language files. The constants are plain character pointers, so
 * joining two with + needs a QString on one side, and == between two of them compares addresses.
 * Some constants hold the same key, so a key does not always lead back to one constant.
 */
#pragma once

#include <QString>

#include <optional>

#include "protocol/dto/dto_fwd.h"

/// The keys of the texts that several features share. Their spellings are those of the language
/// files, and a key that ends with a dot is a prefix for a number.
namespace tavlin::LabelKeyConstants {

/// Labels draw these two as the coin and the joker.
inline constexpr auto SPECIAL_CHAR_COINS = "\u2010";
// This and the one above are real Unicode hyphens, U+2011 and U+2010, so a label's text that uses
// either as a hyphen would show a glyph in its place.
inline constexpr auto SPECIAL_CHAR_JOKERS = "\u2011";

inline constexpr auto SHARE_MESSAGE = "Txt.InviteFriend.WallTitle";
inline constexpr auto ERROR_CODE = "Txt.Error.Code";
inline constexpr auto POPUP_MAINTENANCE_TITLE = "Txt.Popup.Maintenance.Title";
// Needs a number behind it: 4 gives "Txt.Profile.Level.4".
inline constexpr auto ELO_NAME = "Txt.Profile.Level.";
// Starts with the whole of ELO_NAME, as the capital form does, so a search by that prefix finds
// all three groups.
inline constexpr auto ELO_SHORT_NAME = "Txt.Profile.Level.Short.";
inline constexpr auto ELO_CAPITAL_NAME = "Txt.Profile.Level.Capital.";
// GetLeagueLabelKeyByLevel appends the level: 3 gives "Txt.League.Level.3".
inline constexpr auto CUP_LEVEL_LABEL = "Txt.League.Level.";
// Chosen by shortVersion in GetLeagueLabelKeyByLevel; level 3 gives "Txt.League.Level.Short.3".
inline constexpr auto CUP_LEVEL_SHORT_LABEL = "Txt.League.Level.Short.";
// The name is general, but the key is that of one popup's content, LeagueCup.
inline constexpr auto CONTENT_LABEL = "Txt.Popup.LeagueCup.Content";
inline constexpr auto LEAGUE_RULES_TITLE = "Txt.Popup.League.Rules.Title";
inline constexpr auto LEAGUE_RULES_DESCRPTION = "Txt.Popup.League.Rules.Description";
// LeagueZoneKey returns this one and the next two, each for the zone of the same name.
inline constexpr auto LEAGUE_ZONE_PROMOTION = "Txt.League.Button.Zone.Promotion";
inline constexpr auto LEAGUE_ZONE_RELEGATION = "Txt.League.Button.Zone.Relegation";
inline constexpr auto LEAGUE_ZONE_STAY = "Txt.League.Button.Zone.Stay";
// Belongs to the end-of-league popup and not to the zone buttons; LeagueZoneKey never returns it.
inline constexpr auto LEAGUE_ZONE_UPPER_RELEGATION = "Txt.League.Popup.EndOfLeague.Relegation";
inline constexpr auto LEAGUE_ENDOFLEAGUE_MESSAGE_NO_RANK = "Txt.League.Popup.EndOfLeague.NoRank";
// The position is a word in the key, "One" here and "Two" below, so a number cannot be appended to
// reach the next one.
inline constexpr auto LEAGUE_MAIN_REWARDS_REWARD_POSITION_ONE =
    "Txt.Leauge.Main.Rewards.Reward.Position.One";
inline constexpr auto LEAGUE_MAIN_REWARDS_REWARD_POSITION_TWO =
    "Txt.Leauge.Main.Rewards.Reward.Position.Two";
// This and the next three are the main titles of one popup and differ only in the last part, the
// outcome.
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_CHAMPION =
    "Txt.League.Popup.EndOfLeague.MainTitle.Champion";
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_PROMOTE =
    "Txt.League.Popup.EndOfLeague.MainTitle.Promote";
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_MAINTAIN =
    "Txt.League.Popup.EndOfLeague.MainTitle.Maintain";
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_RELAGATE =
    "Txt.League.Popup.EndOfLeague.MainTitle.Relagate";
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_POSITION = "Txt.League.Popup.EndOfLeague.Position";
// The singular below is an entry of its own. Nothing here picks between the two, so the calling
// code has to do it by the count.
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_ABSENCE = "Txt.League.Popup.EndOfLeague.Absence";
inline constexpr auto LEAGUE_POPUP_ENDOFLEAGUE_ABSENCE_SINGULAR =
    "Txt.League.Popup.EndOfLeague.Absence.Singular";
// Has no dot at its end, so a number appended directly would run into the last word, as in
// "Title3".
inline constexpr auto LEAGUE_NAME_PREFIX = "Txt.League.Main.League.Title";
// Here "Prefix" is the last part of the key itself.
inline constexpr auto CUP_NAME_PREFIX = "Txt.Cup.Name.Prefix";
inline constexpr auto CUP_RULES_TITLE = "Txt.Cup.Popup.Rules.Title";
inline constexpr auto CUP_RULES_DESCRPTION = "Txt.Cup.Popup.Rules.Description";
// GetMedalLabelByType appends the type as it stands: 2 gives "Txt.Medal.Type.2".
inline constexpr auto MEDAL_TYPE_LABEL = "Txt.Medal.Type.";
inline constexpr auto RESIGN_GAME_KEEP_BET = "Txt.Gameboard.Menu.Resign.Keep.Bet";
inline constexpr auto RESIGN_GAME_LOOSE_BET = "Txt.Gameboard.Menu.Resign.Loose.Bet";
// The key for the player's turn begins with this one, so the two can be told apart only by
// comparing them whole.
inline constexpr auto WAIT_FOR_ACCEPTANCE = "Txt.Home.Party.ListEntry.WaitingForAcceptance";
inline constexpr auto WAIT_FOR_ACCEPTANCE_IS_PLAYER_TURN =
    "Txt.Home.Party.ListEntry.WaitingForAcceptance.IsPlayerTurn";
inline constexpr auto PROFIL_PLAY_GAIN_AND_TIME = "Txt.Profile.PlayGainAndTime";
// Here the player has blocked the opponent, and in the next one it is the other way round.
// Swapping them compiles and names the wrong side.
inline constexpr auto PROFILE_OPPONENT_BLOCKED_BY_PLAYER = "Txt.Profile.Opponent.Blocked.By.Player";
inline constexpr auto PROFILE_PLAYER_BLOCKED_BY_OPPONENT = "Txt.Profile.Player.Blocked.By.Opponent";
// The keys of this popup lie under "BlackList", which is the word to search for in the language
// files.
inline constexpr auto POPUP_BLOCK_PLAYER_CONFIRME_TITLE = "Txt.Popup.BlackList.Block.Title";
inline constexpr auto POPUP_BLOCK_PLAYER_CONFIRME_MESSAGE = "Txt.Popup.BlackList.Block.Message";
inline constexpr auto POPUP_BLOCK_PLAYER_CONFIRME_ERROR = "Txt.Popup.BlackList.Block.MessageError";
inline constexpr auto POPUP_RECOVERY_ACCOUNT_TITLE = "Txt.Popup.Recovery.Account.Title";
inline constexpr auto POPUP_RECOVERY_ACCOUNT_CONTENT = "Txt.Popup.Recovery.Account.Content";
inline constexpr auto POPUP_RECOVERY_ACCOUNT_NOT_NOW = "Txt.Popup.Recovery.Account.NotNow";
// This is the key of PROFILE_STATS_OTHER_TITLE with ".Me" added; the shorter one is a text too,
// not just a stem.
inline constexpr auto PROFILE_STATS_ME_TITLE = "Txt.Profile.Statistics.Me";
inline constexpr auto PROFILE_STATS_OTHER_TITLE = "Txt.Profile.Statistics";
// This and the next five are three counts with two forms each, the singular being the same key
// with ".Singular" added. They lie under "Txt.Home.Stats", so a new wording reaches whatever else
// uses those entries.
inline constexpr auto PROFILE_STATS_TOTAL_GAMES = "Txt.Home.Stats.NbParty";
inline constexpr auto PROFILE_STATS_TOTAL_GAMES_SINGULAR = "Txt.Home.Stats.NbParty.Singular";
inline constexpr auto PROFILE_STATS_VICTORY = "Txt.Home.Stats.Victory";
inline constexpr auto PROFILE_STATS_VICTORY_SINGULAR = "Txt.Home.Stats.Victory.Singular";
inline constexpr auto PROFILE_STATS_DEFEAT = "Txt.Home.Stats.Defeat";
inline constexpr auto PROFILE_STATS_DEFEAT_SINGULAR = "Txt.Home.Stats.Defeat.Singular";
inline constexpr auto PROFILE_POPUP_EXPLANATION_TITLE = "Txt.Popup.Profile.Title";
inline constexpr auto PROFILE_POPUP_EXPLANATION_MESSAGE = "Txt.Popup.Profile.Explanation";
inline constexpr auto PROFILE_STATS_NO_WRONG_WORD = "Txt.Profil.LastXErrors.NoWord";
inline constexpr auto ENDOFGAME_GAIN = "Txt.EndOfGame.Gain";
inline constexpr auto ENDOFGAME_LOSER = "Txt.EndOfGame.Loser";
// Holds the same key as ADS_VIDEO_UNAVAILBLE, so both names show one text.
inline constexpr auto VIDEO_REWARDED_UNVAILABLE = "Txt.Video.Unavailable";
// Begins with "Btn." where its neighbours begin with "Txt.", so code must not count on one common
// first part.
inline constexpr auto BUTTON_REWARDED_UNAVAILABLE = "Btn.Gameboard.Rewarded.Unavailable";
inline constexpr auto PRO_BET_POPUP_TITLE = "Txt.ProBet.Popup.Title";
inline constexpr auto PRO_BET_POPUP_TIMING = "Txt.ProBet.Popup.Timing";
inline constexpr auto POPUP_PLEASE_COME_BACK_TITLE = "Txt.Popup.Please.Come.Back.Title";
inline constexpr auto POPUP_PLEASE_COME_BACK_SUBTITLE = "Txt.Popup.Please.Come.Back.Subtitle";
inline constexpr auto POPUP_PLEASE_COME_BACK_MESSAGE = "Txt.Popup.Please.Come.Back.Message";
inline constexpr auto POPUP_PLEASE_COME_BACK_BTN_CONTINUE =
    "Txt.Popup.Please.Come.Back.Btn.Continue";
// The title, message, close and accept texts share everything up to the last part of the key, so a
// rename of the group touches all four.
inline constexpr auto POPUP_PRIVATE_ACCOUNT_CONFIRM_TITLE =
    "Txt.Popup.Info.Update.Is.Private.Account.Title";
inline constexpr auto POPUP_PRIVATE_ACCOUNT_CONFIRM_MESSAGE =
    "Txt.Popup.Info.Update.Is.Private.Account.Message";
inline constexpr auto POPUP_PRIVATE_ACCOUNT_CONFIRM_CLOSE =
    "Txt.Popup.Info.Update.Is.Private.Account.Close";
inline constexpr auto POPUP_PRIVATE_ACCOUNT_CONFIRM_ACCEPT =
    "Txt.Popup.Info.Update.Is.Private.Account.Accept";
inline constexpr auto POPUP_PRIVATE_ACCOUNT_ADD_FRIEND_OPPONENT_TITLE =
    "Txt.Popup.Add.Friend.Opponent.Is.Private.Account.Title";
inline constexpr auto POPUP_PRIVATE_ACCOUNT_ADD_FRIEND_OPPONENT_MESSAGE =
    "Txt.Popup.Add.Friend.Opponent.Is.Private.Account.Message";
// The chat keys say who caused the block and, in some, why: ByAdmin here, then ByYou or
// ByOpponent, alone or followed by PrivateAccount or Blocking. The plain forms are the beginnings
// of the longer ones, so keys must be compared whole.
inline constexpr auto CHAT_BLOCKED_BY_ADMIN = "Txt.Gameboard.Chat.BlockedByAdmin";
// The key says "ByYou", which the constant's name leaves out; the other side's text is
// CHAT_BLOCKED_BY_OPPONENT_PRIVATE_ACCOUNT.
inline constexpr auto CHAT_BLOCKED_PRIVATE_ACCOUNT =
    "Txt.Gameboard.Chat.BlockedByYouPrivateAccount";
inline constexpr auto CHAT_BLOCKED_BY_YOU = "Txt.Gameboard.Chat.BlockedByYou";
inline constexpr auto CHAT_BLOCKED_BY_OPPONENT = "Txt.Gameboard.Chat.BlockedByOpponent";
inline constexpr auto CHAT_BLOCKED_BY_OPPONENT_PRIVATE_ACCOUNT =
    "Txt.Gameboard.Chat.BlockedByOpponentPrivateAccount";
inline constexpr auto CHAT_BLOCKED_BY_YOU_BLOCKING = "Txt.Gameboard.Chat.BlockedByYouBlocking";
inline constexpr auto CHAT_BLOCKED_BY_OPPONENT_BLOCKING =
    "Txt.Gameboard.Chat.BlockedByOpponentBlocking";
inline constexpr auto CHAT_OFF = "Txt.Gameboard.Chat.Off";
// Named for information, but the key is that of the confirmation title.
inline constexpr auto POPUP_TITLE_INFO = "Txt.Popup.Title.Confirmation";
inline constexpr auto POPUP_TITLE_ERROR = "Txt.Popup.Title.GenericError";
inline constexpr auto POPUP_BUTTON_NO = "Txt.Popup.Buttons.No";
inline constexpr auto POPUP_BUTTON_YES = "Txt.Popup.Buttons.Yes";
inline constexpr auto POPUP_FRIEND_CODE_SEARCH_ERROR = "Txt.Popup.Message.FriendCodeSearchError";
inline constexpr auto POPUP_CANNOT_INVITE_BLOCKED_PLAYER_ERROR = "Txt.Popop.Message.BlockedPlayer";
inline constexpr auto POPUP_REMOTEAI_REACH_MAX_GAMES_ERROR = "Txt.Popup.Message.RemoteAiMaxGames";
inline constexpr auto POPUP_UPDATE_PLAYER_NAME_ERROR = "Txt.Popup.Message.UpdatePlayerNameError";
inline constexpr auto POPUP_UPDATE_PLAYER_NAME_UNKNOWN =
    "Txt.Popup.Message.UpdatePlayerNameUnknown";
inline constexpr auto POPUP_REMOVE_PLAYER_PICTURE_ERROR =
    "Txt.Popup.Message.RemovePlayerPictureError";
// This and the general one below share the stem "UpdatePlayerPictureError", which is not a
// constant here, so one of the two has to be chosen.
inline constexpr auto POPUP_UPDATE_PLAYER_PICTURE_TOO_MUCH_ERROR =
    "Txt.Popup.Message.UpdatePlayerPictureError.TooMuch";
inline constexpr auto POPUP_UPDATE_PLAYER_PICTURE_GENERIC_ERROR =
    "Txt.Popup.Message.UpdatePlayerPictureError.General";
inline constexpr auto POPUP_CONFIRM_SKIP_TITLE = "Txt.Popup.ConfirmSkip.Title";
inline constexpr auto POPUP_CONFIRM_SKIP_MESSAGE = "Txt.Popup.ConfirmSkip.Message";
// Title, Message, Resign and Close form one group. ConfirmCantSkip below has the same four parts,
// so take care not to mix the two.
inline constexpr auto POPUP_USE_JOKER_OR_RESIGN_TITLE = "Txt.Popup.UseJokerOrResign.Title";
inline constexpr auto POPUP_USE_JOKER_OR_RESIGN_MESSAGE = "Txt.Popup.UseJokerOrResign.Message";
inline constexpr auto POPUP_USE_JOKER_OR_RESIGN_RESIGN = "Txt.Popup.UseJokerOrResign.Resign";
inline constexpr auto POPUP_USE_JOKER_OR_RESIGN_CLOSE = "Txt.Popup.UseJokerOrResign.Close";
inline constexpr auto POPUP_CONFIRM_CANT_SKIP_TITLE = "Txt.Popup.ConfirmCantSkip.Title";
inline constexpr auto POPUP_CONFIRM_CANT_SKIP_MESSAGE = "Txt.Popup.ConfirmCantSkip.Message";
inline constexpr auto POPUP_CONFIRM_CANT_SKIP_RESIGN = "Txt.Popup.ConfirmCantSkip.Resign";
inline constexpr auto POPUP_CONFIRM_CANT_SKIP_CLOSE = "Txt.Popup.ConfirmCantSkip.Close";
// The variant below is this key with ".FreeJoker" added.
inline constexpr auto POP_FIRST_WRONG_WORD_BUTTON_CONTINUE = "Txt.Popup.FirstWrongWord.Button";
inline constexpr auto POP_FIRST_WRONG_WORD_BUTTON_CONTINUE_FREE_JOKER =
    "Txt.Popup.FirstWrongWord.Button.FreeJoker";
inline constexpr auto POPUP_EXIT_MESSAGE = "Txt.Popup.Message.QuitApp";
inline constexpr auto POPUP_LIVESCORE_VICTORY = "Txt.Popup.LiceScore.Victory";
// The title and message constants for Apple and Google hold these same "AssociateFB" keys, so a
// wording that names one service would appear for the others too.
inline constexpr auto POPUP_ERROR_CONNEXION_TITLE_ASSOCIATE_FB =
    "Txt.Setting.AssociateFB.Error.Popup.Title";
inline constexpr auto POPUP_ERROR_CONNEXION_MSG_ASSOCIATE_FB =
    "Txt.Setting.AssociateFB.Error.Popup.Body";
// Carries no service in its key, while the Apple and Google failures add theirs at the end.
inline constexpr auto POPUP_FAIL_ASSOCIATE_FB = "Txt.Settings.Popup.ValidateAssociateFail";
// The close and logout texts have no variant for each service, unlike the failure text they lie
// under.
inline constexpr auto POPUP_FAIL_ASSOCIATE_BUTTON_CLOSE =
    "Txt.Settings.Popup.ValidateAssociateFail.Btn.Close";
inline constexpr auto POPUP_FAIL_ASSOCIATE_BUTTON_LOGOUT =
    "Txt.Settings.Popup.ValidateAssociateFail.Btn.Logout";
inline constexpr auto POPUP_SUCCESS_ASSOCIATE_FB = "Txt.Settings.Popup.ValidateAssociateSuccess";
// Unlike the error title, the confirmation has separate keys for each service.
inline constexpr auto POPUP_ASSOCIATE_FB_CONFIRM_TITLE =
    "Txt.Settings.AssociateFB.Popup.Confirmation.Title";
inline constexpr auto POPUP_ASSOCIATE_FB_CONFIRM_BODY =
    "Txt.Settings.AssociateFB.Popup.Confirmation.Body";
// Equal to the FB constant, so the key alone cannot tell which service failed.
inline constexpr auto POPUP_ERROR_CONNEXION_TITLE_ASSOCIATE_APPLE =
    "Txt.Setting.AssociateFB.Error.Popup.Title";
inline constexpr auto POPUP_ERROR_CONNEXION_MSG_ASSOCIATE_APPLE =
    "Txt.Setting.AssociateFB.Error.Popup.Body";
inline constexpr auto POPUP_FAIL_ASSOCIATE_APPLE = "Txt.Settings.Popup.ValidateAssociateFail.Apple";
inline constexpr auto POPUP_SUCCESS_ASSOCIATE_APPLE =
    "Txt.Settings.Popup.ValidateAssociateSuccess.Apple";
inline constexpr auto POPUP_ASSOCIATE_APPLE_CONFIRM_TITLE =
    "Txt.Settings.AssociateApple.Popup.Confirmation.Title";
inline constexpr auto POPUP_ASSOCIATE_APPLE_CONFIRM_BODY =
    "Txt.Settings.AssociateApple.Popup.Confirmation.Body";
// Giving this service a text of its own takes a new key here and new entries in the language
// files.
inline constexpr auto POPUP_ERROR_CONNEXION_TITLE_ASSOCIATE_GOOGLE =
    "Txt.Setting.AssociateFB.Error.Popup.Title";
inline constexpr auto POPUP_ERROR_CONNEXION_MSG_ASSOCIATE_GOOGLE =
    "Txt.Setting.AssociateFB.Error.Popup.Body";
inline constexpr auto POPUP_FAIL_ASSOCIATE_GOOGLE =
    "Txt.Settings.Popup.ValidateAssociateFail.Google";
inline constexpr auto POPUP_SUCCESS_ASSOCIATE_GOOGLE =
    "Txt.Settings.Popup.ValidateAssociateSuccess.Google";
inline constexpr auto POPUP_ASSOCIATE_GOOGLE_CONFIRM_TITLE =
    "Txt.Settings.AssociateGoogle.Popup.Confirmation.Title";
inline constexpr auto POPUP_ASSOCIATE_GOOGLE_CONFIRM_BODY =
    "Txt.Settings.AssociateGoogle.Popup.Confirmation.Body";
inline constexpr auto POPUP_FACEBOOK_GAME_INVITATION_REWARD_TITLE =
    "Txt.Popup.Facebook.Game.Invitation.Reward.Title";
inline constexpr auto POPUP_FACEBOOK_GAME_INVITATION_REWARD_MESSAGE =
    "Txt.Popup.Facebook.Game.Invitation.Reward.Message";
inline constexpr auto POPUP_FACEBOOK_GAME_INVITATION_REWARD_BUTTON =
    "Txt.Popup.Facebook.Game.Invitation.Reward.Button";
inline constexpr auto POPUP_DELETE_ACCOUNT_TITLE = "Txt.Settings.DeleteAccount.Popup.Title";
inline constexpr auto POPUP_DELETE_ACCOUNT_CONTENT = "Txt.Settings.DeleteAccount.Popup.Content";
inline constexpr auto SUGGESTION_COST_MESSAGE = "Txt.Suggestion.Cost";
// Each state of a message has its own key, and "Unconfirmed" is kept apart from "Error".
inline constexpr auto CHAT_MSG_SENDING = "Txt.Chat.Message.Sending";
inline constexpr auto CHAT_MSG_SENT = "Txt.Chat.Message.Sent";
inline constexpr auto CHAT_MSG_ERROR = "Txt.Chat.Message.Error";
inline constexpr auto CHAT_MSG_UNCONFIRMED = "Txt.Chat.Message.Unconfirmed";
inline constexpr auto REMOTE_AI_GAME_LIST_ENTRY_LABEL = "Txt.Home.Party.ListEntry.RemoteAi";
inline constexpr auto REMOTE_AI_GAME_ENDOFGAME_WINNER_IS_AI = "Txt.EndOfGame.WinnerIs.RemoteAi";
// A second name for the key of VIDEO_REWARDED_UNVAILABLE; changing only one of the strings would
// split the text in two.
inline constexpr auto ADS_VIDEO_UNAVAILBLE = "Txt.Video.Unavailable";
inline constexpr auto ADS_VIDEO_ERROR = "Txt.Popup.Shop.VideoRewarded.ContentError";
inline constexpr auto ADS_VIDEO_FEEDBACK_TITLE = "Txt.Popup.VideoReward.NoMoreJoker.UseJoker.Title";
inline constexpr auto ADS_VIDEO_FEEDBACK_MESSAGE =
    "Txt.Popup.VideoReward.NoMoreJoker.UseJoker.Message";
inline constexpr auto BET_LOCKED_POPUP_TITLE = "Txt.Popup.Bet.Locked.Title";
inline constexpr auto BET_LOCKED_POPUP_MESSAGE = "Txt.Popup.Bet.Locked.Message";
// Units from week down to second. The PLAY_LIMIT constants below are separate texts for the same
// units.
inline constexpr auto WEEK = "Txt.Home.Actu.Week";
inline constexpr auto DAY = "Txt.Home.Actu.Day";
inline constexpr auto HOUR = "Txt.Home.Actu.Hour";
inline constexpr auto MINUTE = "Txt.Home.Actu.Minute";
inline constexpr auto SECOND = "Txt.Home.Actu.Second";
// The play limits have no week, so two weeks have to be put as 14 days.
inline constexpr auto DAY_PLAY_LIMIT = "Txt.Duration.Play.Limit.Day";
inline constexpr auto HOUR_PLAY_LIMIT = "Txt.Duration.Play.Limit.Hour";
inline constexpr auto MINUTE_PLAY_LIMIT = "Txt.Duration.Play.Limit.Minute";
inline constexpr auto SECOND_PLAY_LIMIT = "Txt.Duration.Play.Limit.Second";
inline constexpr auto HOME_GAME_LIST_ENTRY_VICTORY = "Txt.Home.Party.ListEntry.Victory";
inline constexpr auto HOME_GAME_LIST_ENTRY_DEFEAT = "Txt.Home.Party.ListEntry.Defeat";
// The bet type is spelled out in the key and not numbered, so a further type needs its own
// constant.
inline constexpr auto BET_TYPE_CRAZY_TIME_NAME = "Txt.Bet.Type.Name.Crazy.Time";
inline constexpr auto BET_TYPE_HAPPY_HOUR_NAME = "Txt.Bet.Type.Name.Happy.Hour";
inline constexpr auto BET_TYPE_MODE_SEVEN_NAME = "Txt.Bet.Type.Name.Mode.Seven";
// A whole key that is also the beginning of the next one.
inline constexpr auto TAVLIN_CUP_END_POSITION = "Txt.Popup.TavlinCup.End.Position";
inline constexpr auto TAVLIN_CUP_END_POSITION_TAVLIN_CUP =
    "Txt.Popup.TavlinCup.End.Position.TavlinCup";
inline constexpr auto TAVLIN_CUP_BANNER_TIMER = "Txt.Banner.TavlinCup.Timer";
inline constexpr auto TAVLIN_CUP_BANNER_TIMER_WAIT_REWARDS =
    "Txt.Banner.TavlinCup.Timer.WaitRewards";
inline constexpr auto POPUP_SUPPORT_DICTIONARY_TITLE = "Txt.Popup.Support.Dictionary.Title";
inline constexpr auto POPUP_SUPPORT_DICTIONARY_CONTENT = "Txt.Popup.Support.Dictionary.Content";
inline constexpr auto POPUP_SUPPORT_DICTIONARY_BTN_RULES =
    "Txt.Popup.Support.Dictionary.Button.Rules";
inline constexpr auto POPUP_SUPPORT_DICTIONARY_BTN_CONTEST =
    "Txt.Popup.Support.Dictionary.Button.Contest";
// Lies under "Txt.Btn.", not under "Btn." like BUTTON_REWARDED_UNAVAILABLE.
inline constexpr auto BTN_GAMEBOARD_HINT = "Txt.Btn.Gameboard.Hint";
inline constexpr auto BTN_GAMEBOARD_FREE_HINT = "Txt.Btn.Gameboard.Free.Hint";
inline constexpr auto GAMEBOARD_FREE_HINT_TUTO = "Txt.Gameboard.Free.Hint.Tuto";
inline constexpr auto GAMEBOARD_HINT_TUTO = "Txt.Gameboard.Hint.Tuto";
// The four texts for a hint without jokers have counterparts for autoplay below, under "Autoplay"
// in place of "Hint".
inline constexpr auto POPUP_NO_JOKER_FOR_HINT_TITLE = "Txt.Popup.Hint.No.Joker.Title";
inline constexpr auto POPUP_NO_JOKER_FOR_HINT_CONTENT = "Txt.Popup.Hint.No.Joker.Content";
inline constexpr auto POPUP_NO_JOKER_FOR_HINT_BTN_VALID = "Txt.Popup.Hint.No.Joker.Btn.Valid";
inline constexpr auto POPUP_NO_JOKER_FOR_HINT_BTN_CANCEL = "Txt.Popup.Hint.No.Joker.Btn.Cancel";
// Only a content: the NotFree group has no title or buttons among these constants, and neither has
// the one for autoplay.
inline constexpr auto POPUP_HINT_NOT_FREE_CONTENT = "Txt.Popup.Hint.NotFree.Content";
inline constexpr auto POPUP_NO_JOKER_FOR_AUTOPLAY_TITLE = "Txt.Popup.Autoplay.No.Joker.Title";
inline constexpr auto POPUP_NO_JOKER_FOR_AUTOPLAY_CONTENT = "Txt.Popup.Autoplay.No.Joker.Content";
inline constexpr auto POPUP_NO_JOKER_FOR_AUTOPLAY_BTN_VALID =
    "Txt.Popup.Autoplay.No.Joker.Btn.Valid";
inline constexpr auto POPUP_NO_JOKER_FOR_AUTOPLAY_BTN_CANCEL =
    "Txt.Popup.Autoplay.No.Joker.Btn.Cancel";
inline constexpr auto POPUP_AUTOPLAY_NOT_FREE_CONTENT = "Txt.Popup.Autoplay.NotFree.Content";
inline constexpr auto POPUP_UNLOCK_BET_MESSAGE = "Txt.Popup.Unlock.Bet.Message";

// Empty for zones other than relegation, stay and promotion, so test the result before looking it
// up.
std::optional<QString> LeagueZoneKey(dto::LeagueZoneDto leagueZone);
// The result is still a key to be looked up; negative levels count as 0.
QString GetLeagueLabelKeyByLevel(int level, bool shortVersion);
// Puts no bounds on the type, so a number without an entry still yields a key.
QString GetMedalLabelByType(int type);
/// Both amounts with their glyphs, joined by " + "; one that is not above 0 is left out.
QString GetCoinsJokersText(qint64 coins, qint64 jokers);

}  // namespace tavlin::LabelKeyConstants
