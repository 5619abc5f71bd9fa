/*
 * Runs the gifts side panel. Show sets the animator's flag and subscribes to the bonus, news and
 * video services, and their changes lead to the whole list being rebuilt from what the services
 * hold; Hide ends these subscriptions. Entries in entries_ belong to the next rebuild, which
 * destroys them. A daily bonus being claimed is moved to claimed_ instead, and so survives
 * rebuilds until its celebration is over or the claim has failed.
 */
#include "home/gifts/ctrler_gifts_panel_right.h"

#include "ads/rewarded_video.h"
#include "ads/svc_incentive.h"
#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "foundation/localization/locale_utils.h"
#include "home/gifts/video_entry_controller.h"
#include "home/news/ctrler_list_entry_news_message.h"
#include "home/news/svc_news_message.h"
#include "home/rewards/ctrler_list_entry_daily_bonus.h"
#include "home/rewards/svc_daily_bonus.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

constexpr auto kShownParameter = "isGiftRightActive";
/// Lets the player enjoy a claimed bonus before the countdown to the next takes its place.
constexpr double kDailyBonusDelay = 7;

void ShowNoVideo() {
  constexpr auto kKey = "NoVideoAds";
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      kKey, LocaleUtils::Get(LabelKeyConstants::POPUP_TITLE_INFO),
      LocaleUtils::Get(LabelKeyConstants::ADS_VIDEO_UNAVAILBLE),
      [] { SvcPopup::Instance().ClosePopupImmediatly(kKey); });
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerGiftsPanelRight)

bool CtrlerGiftsPanelRight::IsShown() const {
  // The animator's flag is the only record of whether the panel is open. Without an animator the
  // panel counts as hidden.
  return animatorOpenGifts && animatorOpenGifts->GetBool(kShownParameter);
}

void CtrlerGiftsPanelRight::Show() {
  TavlinEvents::GiftsShow(object()->objectName());
  if (animatorOpenGifts) animatorOpenGifts->SetBool(kShownParameter, true);
  Subscribe();
}

void CtrlerGiftsPanelRight::Hide() {
  if (animatorOpenGifts) animatorOpenGifts->SetBool(kShownParameter, false);
  subscriptions_.Dispose();
}

void CtrlerGiftsPanelRight::Subscribe() {
  // Ends what an earlier Show set up, so that calling Show twice without Hide does not leave two
  // sets of handlers, each rebuilding the list.
  std::exchange(subscriptions_, {}).Dispose();
  // One owner for all four sources and for the delayed rebuild, so a single Dispose covers them
  // together.
  const QObject* whileShown = subscriptions_.NewOwner();
  const auto rebuild = [this] { GiftListUpdated(); };

  SvcDailyBonus::Instance().State().Subscribe(
      whileShown, [=] { CallAfter(whileShown, kDailyBonusDelay, rebuild); },
      LogStreamError("CtrlerGiftsPanelRight State error"));
  // Its current value arrives at once, and builds the first list.
  SvcNewsMessage::Instance().HasStoryToShow().Subscribe(
      whileShown, rebuild, LogStreamError("CtrlerGiftsPanelRight HasStoryToShow error"));
  SvcIncentive::Instance().OnPlayerDataChanged.Add(whileShown, rebuild);
  SvcIncentive::Instance().OnPlayerDataUpdated.Add(whileShown, rebuild);
}

template <typename Controller>
Controller* CtrlerGiftsPanelRight::AddEntry(const QString& path) {
  auto* entry = Instantiate<Controller>(path, listContent_);
  // Recorded so that the next rebuild can destroy it. An entry left out of this list would stay in
  // the panel beside its successor.
  entries_ << entry->object();
  return entry;
}

void CtrlerGiftsPanelRight::GiftListUpdated() {
  if (!IsAlive(this)) return;
  // The list is emptied before the loop, so the entries added below start a fresh one and no
  // destroyed object remains in it.
  for (SceneObject* entry : std::exchange(entries_, {})) {
    Log::Info("Destroy Game Object name : {0}", entry->objectName());
    Destroy(entry);
  }

  // The entry of a claim under way stays until the claim ends, and stands for the bonus meanwhile.
  const SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  // IsClaiming covers the request and claimed_ also covers the celebration after it. Without the
  // second test a rebuild during the celebration would list the bonus twice.
  if (bonus.State().Value() != DailyBonusState::None && !bonus.IsClaiming() && !claimed_) {
    auto* entry = AddEntry<CtrlerListEntryDailyBonus>("prefabs/Home/ListEntryTplDailyBonus");
    entry->SetBtnAcceptHandle([this, entry] { HandleAcceptDailyBonus(entry); });
  }
  AddVideoEntry(RewardAdsCategory::GIFT_COINS, "prefabs/Home/ListEntryTplVideoCoins");
  AddVideoEntry(RewardAdsCategory::GIFT_JOKERS, "prefabs/Home/ListEntryTplVideoJokers");
  if (SvcNewsMessage::Instance().HasStoryToShow().Value()) {
    AddEntry<CtrlerListEntryNewsMessage>("prefabs/Home/ListEntryTplNewsMessage");
  }
  // New entries are added behind the promotions, which therefore have to be moved back to the end
  // after each rebuild.
  SetAsLastSibling(promoBlock_);
}

void CtrlerGiftsPanelRight::AddVideoEntry(RewardAdsCategory category, const QString& path) {
  const SvcIncentive& videos = SvcIncentive::Instance();
  // A video is listed only if it would pay something: an amount of 0 for the category leaves the
  // entry out.
  if (!videos.IsAvailable() || videos.GetAmount(category) <= 0) return;
  AddEntry<VideoEntryController>(path)->Init(Weak(this, &CtrlerGiftsPanelRight::OnVideoClicked),
                                             category);
}

void CtrlerGiftsPanelRight::HandleAcceptDailyBonus(CtrlerListEntryDailyBonus* entry) {
  // A second press while the claim is under way must not start another.
  if (SvcDailyBonus::Instance().IsClaiming()) return;
  TavlinEvents::GiftsAskDailyBonus();
  // From now on the entry belongs to the claim: no rebuild destroys it or adds another. It stays
  // where it is, so that nothing under the player's finger moves.
  entries_.removeOne(entry->object());
  claimed_ = WeakRef<SceneObject>(entry->object());
  // Two lifetimes are involved: the outer callback is tied to the entry that celebrates, the inner
  // one to the panel whose lists it changes.
  const auto celebrate = Weak(entry, [this, entry](int coins) {
    // Then it is the countdown to the next bonus, in its place, as a rebuild would list it.
    entry->Celebrate(coins, Weak(this, [this] {
                       // Back in entries_, the entry is an ordinary one again and the next rebuild
                       // replaces it. If it has been destroyed meanwhile, the weak reference is
                       // empty and nothing is added.
                       if (claimed_) entries_ << claimed_.get();
                       claimed_ = {};
                     }));
  });
  const auto noGain = Weak(this, [this] {
    if (claimed_) Destroy(claimed_.get());
    // Must be cleared before the rebuild, since GiftListUpdated lists no daily bonus while it is
    // set.
    claimed_ = {};
    GiftListUpdated();
  });
  SvcDailyBonus::Instance().TryToGainCoins(noGain, [celebrate](int coins) {
    // Reported outside the weak callback, so the success is counted even if the entry no longer
    // exists.
    TavlinEvents::GiftsSuccessDailyBonus();
    celebrate(coins);
  });
}

void CtrlerGiftsPanelRight::OnVideoClicked(RewardAdsCategory category) {
  TavlinEvents::GiftsAskVideo(category);
  // The list is rebuilt once the video has been answered, so the entries reflect the amounts that
  // are left. The callback is weak because the panel may be destroyed while the video plays.
  RewardedVideo{.category = category,
                .placement = "Gift",
                .successPopupKey = "RewardAdVideo",
                .errorPopupKey = "RewardAdVideoError",
                .countsAsGift = true,
                .onAnswered = Weak(this, &CtrlerGiftsPanelRight::GiftListUpdated),
                .onUnavailable = ShowNoVideo}
      .Play();
}

}  // namespace tavlin

#include "moc_ctrler_gifts_panel_right.cpp"
