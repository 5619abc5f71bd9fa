import QtQuick
import Tavlin

// What an amount was won for, and the amount. Both take its colour, and hide while it has none.
Box {
    id: line

    property alias key: caption.key
    property alias amount: amount

    width: parent.width
    height: 112
    radius: 32
    visible: amount.text !== ""

    Label {
        x: 32
        y: 4
        width: amount.x - x - Theme.gap
        height: line.height
        size: Theme.caption
        color: amount.color

        UiLocalize { id: caption }
    }
    Label { id: amount; x: line.width - width - 32; height: line.height; size: Theme.heading }
}
