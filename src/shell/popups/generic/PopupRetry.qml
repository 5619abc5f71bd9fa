// Template: prefabs/Popups/PopupRetryPrefab
import QtQuick
import Tavlin

Popup {
    property alias emblem: emblem

    PopupRetryController { id: controller; title: frame.title; message: message }
    PopupFrame {
        id: frame

        PopupEmblem { id: emblem; objectName: "emblem"; icon: "cloud_off"; tint: Theme.orange }
        Paragraph { id: message }
        PopupButton {
            objectName: "retry"
            onClicked: controller.Retry()
            UiLocalize { key: "Txt.Popup.Buttons.Retry" }
        }
    }
}
