import QtQuick
import Tavlin

// A full-screen placeholder ad: artwork, two lines that say what it is, and a way out.
Rectangle {
    id: page

    property alias heading: heading.text
    property alias explanation: explanation.text
    default property alias artwork: creative.data

    signal back

    anchors.fill: parent
    color: Theme.navy
    onBack: close.clicked()

    PlaceholderAdTag {
        x: Theme.margin
        anchors.verticalCenter: close.verticalCenter
    }
    IconButton {
        id: close
        objectName: "closeAd"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        icon: "close"
        color: Theme.card
        ink: Theme.ink
    }
    Column {
        anchors.centerIn: parent
        width: page.width - 4 * Theme.margin
        spacing: Theme.margin

        Clickable {
            id: creative
            objectName: "adCreative"
            width: parent.width
            height: 560

            Card { anchors.fill: parent; opacity: 0.08 }
        }
        Paragraph { id: heading; size: Theme.title; color: Theme.light }
        Paragraph { id: explanation; color: Theme.lightSoft }
    }
}
