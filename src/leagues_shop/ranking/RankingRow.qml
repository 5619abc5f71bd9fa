import QtQuick
import Tavlin

// One player of a ranking.
Rectangle {
    id: row

    objectName: "rankingRow"
    width: parent.width
    height: 128
    color: Theme.card

    Leagues_MainView_PlayerInstance {
        id: controller
        background: row
        rank: rank
        name: name
        score: score
        avatar: avatar.controller
        leftDivider: divider
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.ink; opacity: 0.07 }
    Rectangle { id: divider; objectName: "divider"; width: 12; height: parent.height }
    Label { id: rank; x: 24; width: 120; height: parent.height; align: Text.AlignHCenter }
    Clickable {
        objectName: "picture"
        x: 160
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: width
        scale: hovered ? 1.08 : 1
        onClicked: controller.OnPicturePressed()

        PlayerAvatar { id: avatar; anchors.fill: parent }
    }
    Label { id: name; x: 290; width: score.x - x; height: parent.height }
    Label { id: score; x: parent.width - width - Theme.margin; width: 190; height: parent.height; align: Text.AlignRight; size: Theme.caption }
}
