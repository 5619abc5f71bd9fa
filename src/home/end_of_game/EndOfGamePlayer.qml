import QtQuick
import Tavlin

// One side's result. The right side is the mirror image of the left.
Item {
    id: side

    property alias controller: controller
    property bool mirrored: false

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    width: parent.width / 2
    height: parent.height

    EndOfGamePlayerController {
        id: controller
        score: score
        name: name
        cup: cup
        levelUp: up
        levelDown: down
        winnerFormat: "<b>{0}</b>"
        playerImageController: avatar.controller
    }
    Item {
        id: portrait
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 40 }
        width: 168
        height: width

        PlayerAvatar { id: avatar; objectName: "avatar"; anchors.fill: parent; LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true }
        Box {
            anchors { left: parent.left; top: parent.top; margins: -20 }
            width: 80
            height: width
            radius: width / 2
            visible: cup.visible
        }
        Icon { id: cup; objectName: "cup"; anchors { left: parent.left; top: parent.top; margins: -12 } name: "emoji_events" }
    }
    Label {
        id: score
        objectName: "score"
        anchors { left: portrait.right; leftMargin: 28; verticalCenter: portrait.verticalCenter }
        size: Theme.display
        rich: true
        bold: false
    }
    Row {
        anchors { left: portrait.left; top: portrait.bottom; topMargin: 12 }
        spacing: 8

        Label { id: name; width: Math.min(implicitWidth, side.width - 130) }
        Icon { id: up; anchors.verticalCenter: name.verticalCenter; visible: false; size: 52; name: "trending_up"; color: Theme.green }
        Icon { id: down; anchors.verticalCenter: name.verticalCenter; visible: false; size: 52; name: "trending_down"; color: Theme.danger }
    }
}
