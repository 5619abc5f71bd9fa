import QtQuick
import Tavlin

// A screen's title between the back arrow and room for one more button.
Item {
    id: bar

    property alias text: title.text
    property alias label: title
    property alias back: back
    property color ink: Theme.ink

    signal backClicked

    width: parent.width
    height: Theme.barHeight

    Label {
        id: title
        anchors { fill: parent; leftMargin: 160; rightMargin: 160 }
        align: Text.AlignHCenter
        size: Theme.title * 0.9
        color: bar.ink
    }
    IconButton {
        id: back
        objectName: "back"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_back"
        ink: bar.ink
        onClicked: bar.backClicked()
    }
}
