/*
 * Fills the local player's profile with server data and keeps its avatar in step with edits still
 * waiting in `SvcProfile`. `Init` asks for the statistics and the friends' results together and
 * reports success once both have been shown. `OnEnable` goes back to edit mode when an edit was
 * left unfinished, and `Start` puts a waiting picture in place of the stored one. A picture given
 * to `SetPicture` passes through `DispatchPicture`, which hands it to the statistics and keeps it
 * for the wide view.
 */
#include "accounts/profile/my_profile_controller.h"

#include "accounts/local_player.h"
#include "accounts/profile/svc_profile.h"
#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/qml_type.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/statistics.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

using Friends = std::vector<dto::Ref<dto::FriendsStatsListItemDto>>;

Friends MadeUpFriends() {
  constexpr int kCount = 5;
  Friends friends;
  for (int index = 0; index < kCount; ++index) {
    friends.push_back(dto::FriendsStatsListItemDto{
        .opponentName = "Name",
        .opponentPictureUrl = Format("textures/fakeStats/avatar_{0}", index),
        .opponentScore = Random::Range(2, 15),
        .playerScore = Random::Range(5, 15),
        .publicId = {},
        .opponentLevel = Random::Range(0, 4)});
  }
  return friends;
}

}  // namespace

TAVLIN_QML_TYPE(MyProfileController)
TAVLIN_QML_TYPE(ProfileMeAnimatorControllerBehavior)

void MyProfileController::Init(std::function<void(bool)> onDone) {
  constexpr int kFailed = -1;
  // Shared on the heap because the replies may come after `Init` has returned. Two replies count
  // it down 2, 1, 0, so -1 is free to mark a failure.
  const auto awaited = std::make_shared<int>(2);
  const auto showing = [=, this](auto show) {
    return Weak(this, [=](const auto& reply) {
      // Once one request has failed, a late reply to the other is neither shown nor counted, so
      // true cannot follow false.
      if (*awaited == kFailed) return;
      show(*reply);
      if (--*awaited == 0 && onDone) onDone(true);
    });
  };
  const auto fail = Weak(this, [=] {
    *awaited = kFailed;
    if (onDone) onDone(false);
  });
  SvcPlayerStats::Instance().GetDataNowOrLater(
      showing([this](const dto::UserStatsResponseDto& stats) { UpdateStats(stats); }), fail);
  SvcPlayerFriendsStats::Instance().GetDataNowOrLater(
      showing(
          [this](const dto::FriendsStatsListResponseDto& friends) { UpdateStatsGraph(friends); }),
      fail);
}

void MyProfileController::UpdateStatsGraph(const dto::FriendsStatsListResponseDto& friends) {
  TavlinEvents::MyProfile();
  // The vector is a copy, so dropping entries below leaves the list in the reply as it was.
  Friends entries = friends.items.NonNull();
  // A favourite without a game gets no bar, and a graph without bars would be a blank card.
  std::erase_if(entries,
                [](const auto& entry) { return entry->playerScore + entry->opponentScore <= 0; });
  const bool placeholders = entries.empty();
  // Made-up entries join after the filter and stand for a graph that is faded to 0.1, does not
  // scroll and lies with the `noStatGraph_` notice.
  if (placeholders) entries = MadeUpFriends();

  SetActive(noStatGraph_, placeholders);
  statGraph_->ScrollEnable(!placeholders);
  statsRoot_->setOpacity(placeholders ? 0.1 : 1);
  // Without this a second reply would add its bars to those of the first.
  Clear();
  // The list is walked from its end, so its first entry is the last to be added.
  std::for_each(entries.rbegin(), entries.rend(), [&](const auto& entry) {
    statGraph_->AddScore(entry->playerScore, entry->opponentScore, entry->opponentName,
                         entry->publicId, entry->opponentPictureUrl, entry->opponentLevel,
                         placeholders);
  });
}

void MyProfileController::OnEnable() {
  CloseWidePicture();
  const SvcProfile& edits = SvcProfile::Instance();
  const bool facebook = LocalPlayerOrEmpty()->HasIdAndFbToken();
  // Facebook players never resume an edit here. For others one waiting name, picture or removal is
  // enough.
  SetEditingActive(!facebook && (!edits.tempName.isEmpty() || !edits.tempPicture.isNull() ||
                                 edits.deletingPicture));
  emit userWithFacebook(facebook);

  SvcPlayerStats::Instance().GetDataNowOrLater(Weak(this, [this](const auto& stats) {
    eloController_->Init(*stats);
    applyLevel_->Init(stats->level);
    applyMedal_->SetMedalType(dto::MedalTypeDto::UNKNOWN);
  }));
}

void MyProfileController::Start() {
  const auto player = LocalPlayerOrEmpty();
  SvcProfile& profiles = SvcProfile::Instance();
  SetName(player->Name());
  profiles.profileNameChanged.Add(this, &MyProfileController::SetName);
  friendCodeText_->SetText(player->PublicId);

  if (!player->HasIdAndFbToken() && (!profiles.tempPicture.isNull() || profiles.deletingPicture)) {
    // For a waiting removal `tempPicture` is null, so this shows the unknown picture.
    SetPicture(profiles.tempPicture);
  } else {
    LoadPicture(player->PictureLargeUrl());
  }
}

void MyProfileController::OnDisable() {
  // Only the input and the back key are let go. The edits stay in `SvcProfile` for the next
  // `OnEnable`.
  inputEditName_->Deactivate();
  ReleaseBackKey();
}

void MyProfileController::SetName(const QString& name) {
  ShowPlayerName(namePlaceholder_, name);
  CommonProfileController::SetName(name);
}

void MyProfileController::SetPicture(const QImage& texture) {
  avatarPicture_->ResetLoad();
  avatarPicture_->SetTexture(texture);
  DispatchPicture(avatarPicture_->GetTexture());
}

bool MyProfileController::hasPicture() const {
  const SvcProfile& edits = SvcProfile::Instance();
  if (!edits.tempPicture.isNull()) return true;
  // A stored picture stops counting as soon as its removal is waiting, before the server has heard
  // of it.
  return !edits.deletingPicture && !LocalPlayerOrEmpty()->PictureLargeUrl().isEmpty();
}

void MyProfileController::DispatchPicture(const QImage& texture) {
  eloController_->SetPlayerImage(texture);
  profilePicture_ = texture;
  CommonProfileController::DispatchPicture(texture);
  emit pictureChanged();
}

void MyProfileController::RevertPicture() {
  // Takes the discarded picture down first, so it does not stay up while the stored one loads.
  SetUnknownPicture();
  LoadPicture(LocalPlayerOrEmpty()->PictureLargeUrl());
}

void MyProfileController::ShowWidePicture() {
  // Until a picture has been dispatched `profilePicture_` is null, and the avatar's own texture is
  // used.
  const QImage picture = profilePicture_.isNull() ? avatarPicture_->GetTexture() : profilePicture_;
  Log::Info("ShowWidePicture with texture : {0}",
            Format("{0}x{1}", picture.width(), picture.height()));
  SvcProfile::Instance().ShowWidePicture(picture);
}

void ProfileMeAnimatorControllerBehavior::SetBool(const char* name, bool value) {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool(name, value);
}

}  // namespace tavlin

#include "moc_my_profile_controller.cpp"
