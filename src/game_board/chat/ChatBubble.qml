import QtQuick
import Tavlin

// One message: the player's on the right, the opponent's on the left.
Item {
    id: entry

    property bool own: false
    // The controller is gone a moment before the item.
    readonly property bool failed: controller?.failed ?? false

    width: parent.width - 2 * Theme.margin
    height: bubble.height + (status.visible ? status.height + 4 : 0)

    CtrlerListEntryChat {
        id: controller

        imgArrow: corner
        imgBubble: face
        textMsg: text
        textMsgInfo: entry.own ? status : null
    }

    Clickable {
        id: bubble

        objectName: entry.own ? "ownMessage" : "opponentMessage"
        x: entry.own ? entry.width - width : 0
        width: Math.max(text.width + 2 * text.x, 2 * face.radius + 16)
        height: text.height + 2 * text.y
        interactable: entry.failed
        onClicked: controller.OnClick()

        Box { id: face; anchors.fill: parent; radius: 44 }
        Box { id: corner; x: entry.own ? bubble.width - width : 0; y: bubble.height - height; width: 48; height: 48; radius: 10 }
        Label {
            id: text

            x: 32
            y: 20
            width: Math.min(Math.ceil(implicitWidth), entry.width * 0.74)
            wrap: true
            size: 40
            color: Theme.inkOn(face.color)
        }
        Icon {
            anchors { right: parent.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            visible: entry.failed
            name: "refresh"
            color: Theme.danger
        }
    }
    Label {
        id: status

        anchors { right: parent.right; bottom: parent.bottom }
        visible: false
        size: Theme.small
        color: entry.failed ? Theme.danger : Theme.inkSoft
    }
}
