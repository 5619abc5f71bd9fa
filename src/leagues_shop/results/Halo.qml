import QtQuick
import Tavlin

// A pale disc with rays behind the picture of a success. Its children lie on top.
Item {
    property alias color: rays.color

    anchors.horizontalCenter: parent.horizontalCenter
    width: 400
    height: width

    Picture { id: rays; anchors.fill: parent; source: "leagues/rays" }
}
