import QtQuick
import Tavlin

// A kind of opponent: a picture, a name and a line about the game.
CardButton {
    id: choice

    property alias key: name.key
    property alias tips: tips
    property alias icon: glyph.name
    property alias tint: disc.color
    property alias disc: disc

    width: parent.width
    height: 264

    BetOpponentController { button: choice; icon: chevron }
    Box {
        id: disc
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 176
        height: width
        radius: width / 2

        Icon { id: glyph; anchors.centerIn: parent; size: 104; color: Theme.light }
    }
    Column {
        anchors { left: disc.right; right: chevron.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label { width: parent.width; size: Theme.heading; UiLocalize { id: name } }
        Label { id: tips; width: parent.width; wrap: true; size: Theme.caption; color: Theme.inkSoft }
    }
    Icon { id: chevron; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } name: "chevron_right" }
}
