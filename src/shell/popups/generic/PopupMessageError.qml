// Template: prefabs/Popups/PopupMessageErrorPrefab
import QtQuick
import Tavlin

Popup {
    PopupMessageErrorController { id: controller; title: frame.title; errorCode: code }
    PopupFrame {
        id: frame
        title.color: Theme.danger

        UiLocalize { target: frame.title; key: "Txt.Popup.Title.GenericError" }
        Paragraph { UiLocalize { key: "Txt.Popup.Error.Unexpected" } }
        Box {
            width: parent.width
            height: code.height + 2 * Theme.gap
            radius: 24
            color: Theme.paper

            Paragraph { id: code; y: Theme.gap; size: Theme.caption }
        }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnHome()
            UiLocalize { key: "Txt.Popup.Error.Home" }
        }
        PopupButton {
            objectName: "support"
            quiet: true
            onClicked: controller.OnSupport()
            UiLocalize { key: "Txt.Popup.Error.Support" }
        }
    }
}
