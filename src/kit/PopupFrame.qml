import QtQuick
import Tavlin

// The card of a dialog, centred in its parent: a title over a column of whatever is put inside.
// Children take `width: parent.width`.
Card {
    id: frame

    property alias title: title
    property alias closeButton: close
    property alias column: column
    property bool closable: false
    default property alias content: column.data

    signal closeClicked

    anchors.centerIn: parent
    width: 900
    height: column.height + 2 * column.y
    radius: 60

    Column {
        id: column
        x: 64
        y: 64
        width: frame.width - 2 * x
        spacing: 36

        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - (frame.closable ? 120 : 0)
            visible: text !== ""
            wrap: true
            align: Text.AlignHCenter
            size: Theme.title
        }
    }
    IconButton {
        id: close
        objectName: "close"
        anchors { top: parent.top; right: parent.right; margins: 20 }
        width: 96
        height: 96
        visible: frame.closable
        icon: "close"
        onClicked: frame.closeClicked()
    }
}
