import QtQuick
import Tavlin

// A hint or an automatic play, with its price on the corner. The footer gives it its `color`.
Clickable {
    id: button

    required property color face
    property alias icon: glyph.name
    property alias color: glyph.color
    property alias price: price

    width: 140
    height: Theme.buttonHeight

    Slab {
        anchors.fill: parent
        sunk: button.pressed
        color: button.hovered ? Qt.darker(button.face, 1.04) : button.face

        Icon { id: glyph; anchors.centerIn: parent; size: 76 }
    }
    Badge {
        id: price

        objectName: "price"
        // Below, as the status line needs all the room above when a banner shows.
        anchors { right: parent.right; rightMargin: -8; bottom: parent.bottom; bottomMargin: -14 }
        color: Theme.card
        borderColor: Theme.joker
        borderWidth: 3
        opacity: button.interactable ? 1 : 0
    }
}
