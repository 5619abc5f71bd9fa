import QtQuick
import Tavlin

// An entry of the gifts panel: a picture, two lines, and the button that collects the gift.
Card {
    id: row

    property alias icon: glyph.name
    property alias picture: picture.source
    property color tint: Theme.blue
    property alias titleKey: title.key
    property alias buttonKey: action.key
    property alias button: button
    property alias detail: detail

    signal clicked

    width: parent.width
    height: 184

    SoundHelper { id: sound }
    Box {
        id: disc
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 124
        height: width
        radius: width / 2
        color: Qt.alpha(row.tint, 0.14)

        Icon { id: glyph; anchors.centerIn: parent; size: 76; color: row.tint }
        Picture { id: picture; anchors { fill: parent; margins: 22 } }
    }
    Column {
        anchors { left: disc.right; right: button.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }

        Label { width: parent.width; UiLocalize { id: title } }
        Label { width: parent.width; size: Theme.small; color: Theme.inkSoft; UiLocalize { id: detail } }
    }
    Button {
        id: button
        objectName: "collect"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 240
        height: 108
        color: row.tint
        onClicked: { sound.PlayClickSound(); row.clicked() }
        UiLocalize { id: action }
    }
}
