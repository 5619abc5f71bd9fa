#pragma once

#include <QString>
#include <QUrl>

namespace tavlin {

/// The key of the popup that tells of an address that nothing could open.
inline constexpr auto kAddressNotOpenedPopup = "PopupAddressNotOpened";

/// Opens a web or e-mail address, and tells the player when nothing could open it. False then.
bool OpenAddress(const QUrl& address);

/// Tells the player that no program took the address, and shows it so that it can be copied: a
/// web page's address, or the e-mail address to write to when `isMail`.
void TellAddressNotOpened(const QString& address, bool isMail);

}  // namespace tavlin
