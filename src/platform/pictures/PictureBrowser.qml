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

    // The arrow and the folder's name are one way up.
    Clickable {
        id: up

        objectName: "parentFolder"
        width: parent.width
        height: 112
        interactable: !dialog.atRoot

        Box {
            id: disc

            width: parent.height
            height: width
            radius: width / 2
            color: Theme.bluePale
            Highlight { control: up }
        }
        Icon {
            anchors.centerIn: disc
            name: "arrow_upward"
            size: disc.height * 0.62
            color: Theme.blueDark
            opacity: up.interactable ? 1 : 0.35
        }
        Label {
            objectName: "folderName"
            x: disc.width + Theme.gap
            width: parent.width - x
            height: parent.height
            text: dialog.folder
            color: Theme.blueDark
        }
    }
    Item {
        width: parent.width
        height: 900

        ScrollColumn { anchors.fill: parent; sideMargin: 0; spacing: 12 }
        Paragraph { anchors.centerIn: parent; visible: dialog.empty; text: dialog.emptyText }
    }
}
