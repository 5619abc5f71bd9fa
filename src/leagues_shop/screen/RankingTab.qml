import QtQuick
import Tavlin

// The tab of one ranking, with the player's rank in it. Its children lie in the place of its logo.
Checkable {
    id: tab

    required property TournamentLook look
    property alias key: localize.key
    property alias rank: rank
    property alias sign: sign
    readonly property color ink: isOn ? look.activeInk : look.topInk
    default property alias logo: logo.data

    height: 124
    group: parent

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: 4 }
        width: 48
        height: 34
        fit: Picture.Stretch
        visible: tab.isOn
        source: "textures/league/SignPosition/SignPosition_2"
        color: tab.look.activeBackground
    }
    Box {
        anchors.fill: parent
        radius: 36
        color: tab.isOn ? tab.look.activeBackground : tab.look.topBackground
        borderWidth: tab.isOn ? 0 : 4
        borderColor: Qt.alpha(tab.look.topInk, 0.35)

        Highlight { control: tab }
    }
    Item { id: logo; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 76; height: width }
    Label {
        x: 108
        width: (chip.visible ? chip.x : tab.width - 12) - x - 8
        height: parent.height
        size: Theme.body * 0.9
        color: tab.ink

        UiLocalize { id: localize }
    }
    Box {
        id: chip
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: Math.max(height, standing.width + 36)
        height: 76
        radius: height / 2
        color: Theme.card
        visible: rank.text !== ""

        Row {
            id: standing
            anchors.centerIn: parent
            spacing: 8

            Label { id: rank; objectName: "rank" }
            Picture { id: sign; objectName: "sign"; width: 34; height: rank.height; visible: false }
        }
    }
}
