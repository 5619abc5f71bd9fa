import QtQuick
import Tavlin

// A dialog that dims and blocks all below it: for what the platform shows over the app. The game's
// own popups use the shell's stack instead.
Rectangle {
    property alias frame: frame
    property alias title: frame.title
    default property alias content: frame.content

    // The back key, which does not reach the app while the dialog is on the overlay.
    signal back

    anchors.fill: parent
    color: Theme.scrim
    onBack: if (frame.closable) frame.closeClicked()

    PopupFrame { id: frame }
}
