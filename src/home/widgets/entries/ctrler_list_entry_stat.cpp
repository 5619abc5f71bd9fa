/*
 * Fills one row of a statistics list. Name and quantity go through one helper, which hides a label
 * that has no value; the friend code is only stored, and until one is set `OpenProfile` does
 * nothing.
 */
#include "home/widgets/entries/ctrler_list_entry_stat.h"

#include "accounts/profile/svc_profile.h"
#include "foundation/localization/locale_utils.h"
#include "shell/images/player_image_controller.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {
namespace {

/// A label that localises itself takes the text as its argument.
void Fill(Label* label, const QString& text, bool shown) {
  if (!label) return;
  SetActive(label, shown);
  if (auto* localized = GetComponent<UiLocalize>(label)) {
    localized->Localize(text);
  } else {
    label->SetText(text);
  }
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerListEntryStat)

void CtrlerListEntryStat::SetTxtName(const QString& name) { Fill(name_, name, !name.isEmpty()); }

void CtrlerListEntryStat::SetTxtQuantity(int quantity) {
  const bool shown = quantity > 0;
  // 1500 is formatted and shown with its unit; 0 or -3 goes as plain text into a label that is
  // hidden.
  Fill(quantity_, shown ? LocaleUtils::GetNumberFormatted(quantity, 0) : ToText(quantity), shown);
  SetActive(unit_, shown);
}

void CtrlerListEntryStat::SetImgAvatar(const QString& url) {
  if (avatar_) avatar_->LoadFromUrl(url);
}

void CtrlerListEntryStat::SetImgLevel(int level) {
  if (level_) tavlin::GetComponent<ILevelImage>(level_)->Init(level);
}

// Clearing the friend code also disarms `OpenProfile`, so an emptied row cannot open the previous
// player's profile.
void CtrlerListEntryStat::SetVoid() {
  SetTxtName({});
  SetTxtQuantity(0);
  SetFriendCode({});
}

void CtrlerListEntryStat::OpenProfile(bool canPlay) {
  if (friendCode_.isEmpty()) return;
  SvcProfile::Instance().ShowProfile(friendCode_, name_ ? name_->text() : QString(), canPlay);
}

}  // namespace tavlin

#include "moc_ctrler_list_entry_stat.cpp"
