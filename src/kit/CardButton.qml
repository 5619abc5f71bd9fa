import QtQuick
import Tavlin

// A card that is clicked as a whole, such as a row of a list.
Clickable {
    id: button

    property alias color: card.color
    property alias radius: card.radius

    implicitHeight: 176

    Card {
        id: card
        anchors.fill: parent
        Highlight { control: button }
    }
}
