// Template: prefabs/Popups/PopupMessagePrefab
import QtQuick
import Tavlin

Popup {
    property alias rich: message.rich

    PopupMessageController {
        id: controller
        title: frame.title
        message: message
        valid: valid
        cancel: cancel
        quitObjects: [frame.closeButton]
        defaultTitleColor: Theme.ink
        confirmationTitleColor: Theme.blueDark
        errorTitleColor: Theme.danger
    }
    PopupFrame {
        id: frame
        closable: true
        onCloseClicked: { controller.SoundOnClick(); controller.Quit() }

        Paragraph { id: message; height: implicitHeight + Theme.gap; bold: !rich; color: rich ? Theme.ink : Theme.inkSoft }
        PopupButton { id: valid; objectName: "valid" }
        PopupButton { id: cancel; objectName: "cancel"; quiet: true }
    }
}
