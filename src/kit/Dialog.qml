import QtQuick
import Tavlin

// A dialog that dims and blocks all below it: for what the platform shows over the app. The game's
// own popups use the shell's stack instead.
Rectangle {
    property alias frame: frame
    property alias title: frame.title
    default property alias content: frame.content

    anchors.fill: parent
    color: Theme.scrim

    PopupFrame { id: frame }
}
