/*
 * Lets a header name the data objects in pointers, references and function declarations without
 * including their definitions, which keeps includes few and free of cycles. The structs stay
 * incomplete here, so code that creates one or reads its fields must include the header named
 * above its group. The aliases built on OneOf are the exception: they are written out in full
 * here, and the other headers use them from this single place. The NamesOf functions stand beside
 * the enum definitions instead.
 */
#pragma once

// Declares every data object, for headers that only pass them around.

#include <cstdint>

namespace tavlin::dto {

// Only the template's name is introduced. That is enough to write Ref<GameInfo> in a declaration,
// but a member of that type needs the template's definition.
template <class T>
class Ref;
template <class T>
class List;
// The aliases below merely name specialisations and do not instantiate them, so neither this
// template nor its alternatives have to be complete at that point.
template <class... Types>
class OneOf;

// game_info.h
enum class BoxTypeDto : std::uint8_t;
// The fixed underlying type makes an enum complete even without its enumerators, so it can be
// stored and passed by value. The definition must repeat the same type, or the compiler rejects
// the pair; naming an enumerator still needs the full header.
enum class BetTypeDto : std::uint8_t;
enum class GameTypeDto : std::uint8_t;
struct BoxDto;
struct ConfigurationDto;
struct BetInfo;
struct PlayerInfoDto;
struct GameInfo;

// game_status.h
struct PlayingStateDto;
struct WaitingForJokerOrSkipStateDto;
// From here to WonState come the ten alternatives of GameStateValueDto. A further state has to be
// declared here and added to that alias, or a GameStateDto cannot hold it.
struct WaitingForInitialMoveState;
struct WaitingForOpponentState;
struct WaitingForAcceptanceState;
struct WaitingForConfirmMoveState;
struct RunningState;
struct ResignedState;
struct AutoResignedState;
struct RejectedState;
struct CanceledState;
struct WonState;
using PlayStateDto = OneOf<WaitingForJokerOrSkipStateDto, PlayingStateDto>;
using GameStateValueDto =
    OneOf<WaitingForInitialMoveState, WaitingForOpponentState, WaitingForAcceptanceState,
          WaitingForConfirmMoveState, RunningState, ResignedState, AutoResignedState, RejectedState,
          CanceledState, WonState>;
// Puts a GameStateValueDto together with the finished flag and a player index. The game list and
// the game replies refer to this wrapper, not to the bare alternatives.
struct GameStateDto;

// game_events.h
struct BoardResetedDto;
struct RackResetedDto;
struct VortexActivatedDto;
struct StarActivatedDto;
// This and UnlockBetDto are parts of GameFinishedDto and not events themselves, which is why
// GameEventDto leaves them out.
struct GameStatsDto;
struct UnlockBetDto;
struct GameFinishedDto;
struct GainDto;
struct GameRewardDto;
using GameEventDto = OneOf<BoardResetedDto, RackResetedDto, VortexActivatedDto, StarActivatedDto,
                           GameFinishedDto, GainDto, GameRewardDto>;

// letters.h
struct CharacterDto;
struct LetterDto;
// Has the fields of LetterDto plus an owner, but the two share no base, so neither converts to the
// other and a conversion must copy the fields.
struct BoardLetterDto;

// game_state.h
enum class BoardMessageDto : std::uint8_t;
struct PlayerScoreDto;
struct OldGameState;
struct NewGameState;
// Its `events` list is where GameEventDto values travel, so the events of a move arrive with the
// letters that it changed.
struct DeltaGameState;

// post_play_actions.h
enum class HintType : std::uint8_t;
enum class AutoPlayType : std::uint8_t;
struct DisplayDictionaryRulesAction;
struct FreeHintAction;
struct FreeAutoPlayAction;
struct HintEnabledAction;
struct AutoPlayEnabledAction;
using PostPlayAction = OneOf<DisplayDictionaryRulesAction, FreeHintAction, FreeAutoPlayAction,
                             HintEnabledAction, AutoPlayEnabledAction>;

// hints.h
struct HintDto;
// Reaches the client in two ways: as part of a whole game, and inside UseHintResponseDto beside
// the joker and free hint counts. GameAutoPlayResponseDto follows the same pattern.
struct GameHintResponseDto;
struct UseHintResponseDto;
struct GameAutoPlayResponseDto;
struct UseAutoPlayResponseDto;

// game.h
struct GameDataWithReplayResponseDto;
struct PlayerAttributesDto;
struct GameDataResponseDto;

// acknowledgement.h
struct FacebookNotificationDto;
using ActionDto = OneOf<FacebookNotificationDto>;
// Its `actions` are ActionDto values, whose sole alternative is FacebookNotificationDto. Another
// kind of action starts with an extension of that alias.
struct DefaultResponseDto;

// moves.h
struct PlayWord2ResponseDto;
// The ActionAwareDto concept in acknowledgement.h names this type and NudgeResponseDto, while
// moves.h includes acknowledgement.h. Declaring both here spares an include in the other
// direction, which would be circular.
struct GameResignResponseDto;
struct NudgeResponseDto;

// replay.h
struct GameReplayStartStateResponseDto;
struct GameReplayStepResponseDto;
struct GameReplayResponseDto;

// game_list.h
enum class PlayerGameStatusDto : std::uint8_t;
struct ListGameItemDto;
struct ListGameResponseDto;

// game_configs.h
enum class CurrencyDto : std::uint8_t;
struct BetIdDto;
struct BetConfDto;
struct GameConfDto;
struct GameConfigsDto;

// trophies.h
enum class MedalTypeDto : std::uint8_t;
struct MedalDto;
struct CupBadgeDto;
struct LeagueCupDto;

// statistics.h
struct ScoreDto;
struct PlayerStatDto;
struct WinStreakDto;
struct CounterDto;
struct WordStatDto;
struct UserStatsResponseDto;

// players.h
enum class PlayerBlockedStatusDto : std::uint8_t;
struct PlayerProfileResponseDto;
struct BlockPlayerResponseDto;
struct OpponentDto;
struct OpponentsHistoryResponseDto;
struct PlayerSuggestionDto;
struct PlayerSuggestionsResponseDto;
struct PlayerPictureDto;

// friends.h
struct FriendsStatsListItemDto;
struct FriendsStatsListResponseDto;
struct AddFriendResponseDto;
struct DeleteFriendResponseDto;
struct FriendDto;
struct FacebookFriendsResponseDto;

// chat.h
struct ChatMessageDto;
struct ChatRoomBlocker;
struct ChatMessageListResponseDto;
struct ChatSendMessageResponseDto;
struct ChatUnreadMessageCountDto;
struct ChatUnreadMessageCountResponseDto;
struct ChatMarkAsReadResponseDto;
struct ChatLockResponseDto;
struct ChatHideMessageResponseDto;

// leagues.h
enum class LeagueClientStatusDto : std::uint8_t;
enum class LeagueZoneDto : std::uint8_t;
enum class TournamentTypeDto : std::uint8_t;
struct LeagueClientLeagueTheme;
struct LeagueClientLeagueInfoDto;
struct LeagueClientLevelEvolveDto;
struct LeagueClientPlayerRankDto;
struct LeagueClientRewardDto;
struct LeagueClientRulesDto;
struct LeagueClientFinishedDto;
struct LeagueClientPlayerStatusDto;
struct LeagueClientRankingDto;
struct LeagueClientRewardsDto;
struct LeagueClientHistoryDto;

// inventory.h
struct UserInventoryResponseDto;

// rewards.h
struct RewardDto;
struct ListRewardDto;
struct AcceptRewardDto;
struct RewardAdsItemDto;
struct ListRewardAdsResponseDto;
struct RewardAdsResponseDto;
struct DailyBonusResponseDto;
struct DailyBonusRemainingTimeResponseDto;
struct CurrentStoryResponseDto;

// shop.h
struct ProductDto;
struct FeatureDto;
struct DeluxeVersionDto;
struct StoreProductsResponseDto;
struct StoreVersionResponseDto;

// offers.h
struct ChangeRateResponse;
struct Consumable;
struct NonConsumable;
using Product = OneOf<Consumable, NonConsumable>;
struct ProductsPack;
// A struct of its own and not a list alias; the singular Product above is the choice between
// Consumable and NonConsumable.
struct Products;
struct ProductData;
struct ShopSettings;
struct SponsorPaySpace;
struct SponsorPaySettingsResponse;

// share.h
struct ShareTwitter;
struct DeepLinkResponseDto;
struct ShareLink;
struct ShareMail;
struct ShareSms;
struct ShareFacebook;
struct ShareDeepLinkMessage;
struct ShareDeepLink;
struct ShareSettings;

// error.h
enum class AuthenticationTypeErrorDto : std::uint8_t;
struct FacebookErrorDataDto;
struct GameCanceledErrorDataDto;
struct AuthenticationErrorDataDto;
using IErrorDataDto =
    OneOf<FacebookErrorDataDto, GameCanceledErrorDataDto, AuthenticationErrorDataDto>;
// Carries one of the three alternatives above in its `data` member, next to a code and message
// kept as text.
struct ErrorResponseDto;

// accounts.h
struct AuthenticationResponseDto;
struct AppleAuthenticationResponseDto;
struct AppleQuickAuthenticationResponseDto;
struct AccountCheckResponseDto;
struct FacebookAccountCheckerResponseDto;
struct FacebookConnectResponseDto;
struct CreatePlayerResponseDto;
struct LogoutInfoResponseDto;
struct RecoveryResponseDto;

// settings.h
struct EntryDto;
struct PropertiesDto;
struct ConfigOptionsDto;

}  // namespace tavlin::dto
