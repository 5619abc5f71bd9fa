// Template: platform/share/Sheet
import QtQuick
import Tavlin

Dialog {
    id: dialog

    property alias message: message.text
    property alias outcome: outcome.text

    objectName: "shareSheet"
    title.text: qsTrId("Txt.Share.Button")
    frame.closable: true
    onBack: visible = false

    Picture {
        id: picture
        objectName: "sharedPicture"
        width: parent.width
        height: 700
        visible: !empty
    }
    Paragraph { id: message; objectName: "sharedText"; color: Theme.ink }
    Button { objectName: "copyText"; width: parent.width; icon: "content_copy"; text: qsTrId("Txt.Desktop.Share.CopyText") }
    Row {
        id: pictureActions

        readonly property real buttonWidth: (width - spacing) / 2

        width: parent.width
        spacing: Theme.gap
        visible: !picture.empty

        Button { objectName: "copyPicture"; width: pictureActions.buttonWidth; height: 116; color: Theme.paper; text: qsTrId("Txt.Desktop.Share.CopyPicture") }
        Button { objectName: "savePicture"; width: pictureActions.buttonWidth; height: 116; color: Theme.paper; text: qsTrId("Txt.Desktop.Share.SavePicture") }
    }
    Paragraph { id: outcome; objectName: "outcome"; visible: text !== ""; size: Theme.caption }
}
