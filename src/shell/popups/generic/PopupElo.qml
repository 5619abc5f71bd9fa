// Template: prefabs/Popups/PopupEloPrefabPlayerInfo
import QtQuick
import Tavlin

Popup {
    PopupEloController { id: controller; keyLocalization: "Txt.Popup.Elo.Content"; txtContent: content }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.Elo.Title" }
        PopupEmblem { icon: "trending_up" }
        Paragraph { id: content }
        PopupButton {
            objectName: "valid"
            onClicked: controller.Quit()
            UiLocalize { key: "Txt.Popup.Buttons.GotIt" }
        }
    }
}
