import QtQuick
import Tavlin

// A note that drops in over the scores, so that the board stays in sight.
Slab {
    id: panel

    property alias animator: animator
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property alias label: label
    property bool closable: true

    signal closeClicked

    x: Theme.gap
    width: parent.width - 2 * x
    height: Math.max(label.height + 2 * Theme.gap + edge, parent.height)
    visible: false
    opacity: 0
    color: Theme.navy

    Icon {
        id: glyph

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        size: 92
        color: Theme.light
    }
    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: glyph.x + glyph.width + 32
        width: panel.width - x - (panel.closable ? close.width + 16 : Theme.margin)
        wrap: true
        size: panel.closable ? 36 : Theme.body
        color: Theme.light
    }
    IconButton {
        id: close

        objectName: "closePanel"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        visible: panel.closable
        icon: "close"
        ink: Theme.lightSoft
        onClicked: panel.closeClicked()
    }
    // On the panel itself, which it shows and hides; plain children lie on the face.
    resources: Animator {
        id: animator

        AnimState { name: "Closed" }
        AnimState {
            name: "Opened"; duration: 0.25

            Track { target: panel; property: "opacity"; keys: [[0.5, 1]] }
            Track { target: panel; property: "y"; keys: [[0, -60], [1, 0, Easing.OutBack]] }
        }
        AnimState {
            name: "Closing"; duration: 0.15; next: "Closed"

            Track { target: panel; property: "opacity"; keys: [[1, 0]] }
        }
        AnimTransition { to: "Opened"; when: "Open" }
        AnimTransition { from: "Opened"; to: "Closing"; when: "!Open" }
    }
}
