// Template: prefabs/Popups/PopupRetryPrefab
import QtQuick
import Tavlin

Popup {
    PopupRetryController { title: frame.title; message: message; retry: retry }
    PopupFrame {
        id: frame

        PopupEmblem { icon: "cloud_off"; tint: Theme.orange }
        Paragraph { id: message }
        PopupButton { id: retry; objectName: "retry"; UiLocalize { key: "Txt.Popup.Buttons.Retry" } }
    }
}
