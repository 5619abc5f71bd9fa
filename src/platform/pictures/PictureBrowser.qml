// Template: platform/pictures/PictureBrowser
import QtQuick
import Tavlin

Dialog {
    id: dialog

    property string heading
    property string emptyText
    property string folder
    property bool atRoot
    property bool empty

    objectName: "pictureBrowser"
    title.text: heading
    frame.closable: true
    onBack: frame.closeButton.clicked()

    Row {
        width: parent.width
        spacing: Theme.gap

        IconButton {
            id: up
            objectName: "parentFolder"
            color: Theme.bluePale
            ink: Theme.blueDark
            icon: "arrow_upward"
            interactable: !dialog.atRoot
        }
        Label { width: parent.width - x; height: up.height; text: dialog.folder; color: Theme.blueDark }
    }
    Item {
        width: parent.width
        height: 900

        ScrollColumn { anchors.fill: parent; sideMargin: 0; spacing: 12 }
        Paragraph { anchors.centerIn: parent; visible: dialog.empty; text: dialog.emptyText }
    }
}
