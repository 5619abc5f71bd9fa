/*
 * Supplies the table of root classes and two helpers with which the protocol tests build and
 * normalise messages. Message puts a valid header before a body of the test's choice. Rewrite
 * sends such a message through the decoder and the schema's own encoder, so that two bodies with
 * the same meaning can be compared byte by byte. The tests that walk the table take each entry to
 * have a root id.
 */
#pragma once

// Every class that can be a whole message, for the checks that apply to them all.

#include <array>

#include "protocol/dto/accounts.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/error.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_configs.h"
#include "protocol/dto/game_list.h"
#include "protocol/dto/hints.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/leagues.h"
#include "protocol/dto/moves.h"
#include "protocol/dto/offers.h"
#include "protocol/dto/players.h"
#include "protocol/dto/replay.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/settings.h"
#include "protocol/dto/share.h"
#include "protocol/dto/shop.h"
#include "protocol/dto/statistics.h"
#include "protocol/dto/trophies.h"
#include "protocol/pruvel/writer.h"
#include "protocol/pruvel_helper.h"

namespace tavlin::test {

// The element type and the size are deduced, so a new class needs just its line here. It must be a
// root class, because Message dereferences root_id without checking it. Order does not matter to
// the test that loops over the table, but a class listed twice fails there, since its id is no
// longer new.
inline constexpr std::array kRootSchemas{
    &dto::AuthenticationResponseDto::kSchema,
    &dto::AppleAuthenticationResponseDto::kSchema,
    &dto::AppleQuickAuthenticationResponseDto::kSchema,
    &dto::AccountCheckResponseDto::kSchema,
    &dto::FacebookAccountCheckerResponseDto::kSchema,
    &dto::FacebookConnectResponseDto::kSchema,
    &dto::CreatePlayerResponseDto::kSchema,
    &dto::LogoutInfoResponseDto::kSchema,
    &dto::RecoveryResponseDto::kSchema,
    &dto::DefaultResponseDto::kSchema,
    &dto::ChatMessageListResponseDto::kSchema,
    &dto::ChatSendMessageResponseDto::kSchema,
    &dto::ChatUnreadMessageCountResponseDto::kSchema,
    &dto::ChatMarkAsReadResponseDto::kSchema,
    &dto::ChatLockResponseDto::kSchema,
    &dto::ChatHideMessageResponseDto::kSchema,
    &dto::ErrorResponseDto::kSchema,
    &dto::FriendsStatsListItemDto::kSchema,
    &dto::FriendsStatsListResponseDto::kSchema,
    &dto::AddFriendResponseDto::kSchema,
    &dto::DeleteFriendResponseDto::kSchema,
    &dto::FacebookFriendsResponseDto::kSchema,
    &dto::GameDataWithReplayResponseDto::kSchema,
    &dto::GameDataResponseDto::kSchema,
    &dto::GameConfigsDto::kSchema,
    &dto::ListGameResponseDto::kSchema,
    &dto::GameHintResponseDto::kSchema,
    &dto::UseHintResponseDto::kSchema,
    &dto::GameAutoPlayResponseDto::kSchema,
    &dto::UseAutoPlayResponseDto::kSchema,
    &dto::UserInventoryResponseDto::kSchema,
    &dto::LeagueClientLeagueTheme::kSchema,
    &dto::LeagueClientLeagueInfoDto::kSchema,
    &dto::LeagueClientLevelEvolveDto::kSchema,
    &dto::LeagueClientPlayerRankDto::kSchema,
    &dto::LeagueClientRewardDto::kSchema,
    &dto::LeagueClientRulesDto::kSchema,
    &dto::LeagueClientFinishedDto::kSchema,
    &dto::LeagueClientPlayerStatusDto::kSchema,
    &dto::LeagueClientRankingDto::kSchema,
    &dto::LeagueClientRewardsDto::kSchema,
    &dto::LeagueClientHistoryDto::kSchema,
    &dto::PlayWord2ResponseDto::kSchema,
    &dto::GameResignResponseDto::kSchema,
    &dto::NudgeResponseDto::kSchema,
    &dto::ChangeRateResponse::kSchema,
    &dto::ProductsPack::kSchema,
    &dto::ShopSettings::kSchema,
    &dto::SponsorPaySettingsResponse::kSchema,
    &dto::PlayerProfileResponseDto::kSchema,
    &dto::BlockPlayerResponseDto::kSchema,
    &dto::OpponentsHistoryResponseDto::kSchema,
    &dto::PlayerSuggestionDto::kSchema,
    &dto::PlayerSuggestionsResponseDto::kSchema,
    &dto::PlayerPictureDto::kSchema,
    &dto::GameReplayStartStateResponseDto::kSchema,
    &dto::GameReplayStepResponseDto::kSchema,
    &dto::GameReplayResponseDto::kSchema,
    &dto::ListRewardDto::kSchema,
    &dto::AcceptRewardDto::kSchema,
    &dto::ListRewardAdsResponseDto::kSchema,
    &dto::RewardAdsResponseDto::kSchema,
    &dto::DailyBonusResponseDto::kSchema,
    &dto::DailyBonusRemainingTimeResponseDto::kSchema,
    &dto::CurrentStoryResponseDto::kSchema,
    &dto::PropertiesDto::kSchema,
    &dto::ConfigOptionsDto::kSchema,
    &dto::ShareTwitter::kSchema,
    &dto::DeepLinkResponseDto::kSchema,
    &dto::ShareMail::kSchema,
    &dto::ShareSms::kSchema,
    &dto::ShareFacebook::kSchema,
    &dto::ShareDeepLinkMessage::kSchema,
    &dto::ShareDeepLink::kSchema,
    &dto::ShareSettings::kSchema,
    &dto::StoreProductsResponseDto::kSchema,
    &dto::StoreVersionResponseDto::kSchema,
    &dto::UserStatsResponseDto::kSchema,
    &dto::MedalDto::kSchema,
    &dto::CupBadgeDto::kSchema,
    &dto::LeagueCupDto::kSchema,
};

/// A message of the given class around any bytes.
inline QByteArray Message(const pruvel::Schema& type, const QByteArray& body) {
  // The layout is one version byte, the root id as a varint, then the body. Nothing records the
  // body's length, so the body has to bring its own end mark, FF. It is not checked here, which
  // lets tests pass broken bytes through.
  pruvel::Writer out;
  out.writeByte(pruvel::PROTOCOL_VERSION);
  // The id is an unsigned 32-bit hash while the varint is signed, so a large id goes out as a
  // negative number. For example, 3082986975 is written as -1211980321, in bytes C1E8EA8309.
  out.WriteVarInt(static_cast<std::int32_t>(*type.root_id));
  return out.Bytes() + body;
}

/// The body that a message has after decoding and encoding it.
inline QByteArray Rewrite(const pruvel::Schema& type, const QByteArray& body) {
  pruvel::Writer out;
  // The decoded object is a temporary that lives until the end of this statement, so the raw
  // pointer stays valid while write_body uses it. The output has no header and can be compared
  // with a body directly. Fields come out in the schema's order and unknown ones are gone. A
  // malformed body throws PruvelError before anything is written.
  type.write_body(out, PruvelHelper::deserialize(Message(type, body), type).get());
  return out.Bytes();
}

}  // namespace tavlin::test
