// Template: prefabs/Popups/PopupPreAttPrefab
import QtQuick
import Tavlin

Popup {
    PopupPreAttController { id: controller }
    PopupFrame {
        id: frame

        UiLocalize { key: "Txt.Popup.PreAtt.Title"; target: frame.title }
        PopupEmblem { icon: "favorite"; tint: Theme.pink }
        Paragraph { UiLocalize { key: "Txt.Popup.PreAtt.Message" } }
        PopupButton {
            objectName: "preAttClose"
            onClicked: controller.OnClickClose()
            UiLocalize { key: "Txt.Popup.PreAtt.Continue" }
        }
    }
}
