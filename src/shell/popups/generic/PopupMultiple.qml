// Template: prefabs/Popups/PopupMultiplePrefab
import QtQuick
import Tavlin

Popup {
    PopupMultipleController {
        id: controller
        title: frame.title
        message: message
        buttonContainer: buttons
        closeButton: [frame.closeButton]
        frontwardButton: Button { width: parent.width }
        backwardButton: Button { width: parent.width; color: Theme.paper }
        cancelButton: Button { width: parent.width; color: Theme.paper; ink: Theme.danger }
        yellowButton: Button { width: parent.width; color: Theme.gold }
        defaultButton: Button { width: parent.width; color: Theme.blue }
    }
    PopupFrame {
        id: frame
        closable: true
        onCloseClicked: { controller.SoundOnClick(); controller.Close() }

        Paragraph { id: message }
        Column { id: buttons; width: parent.width; spacing: Theme.gap }
    }
}
