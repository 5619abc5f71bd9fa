// Template: prefabs/Popups/PopupEditNamePrefab
import QtQuick
import Tavlin

Popup {
    PopupEditNameController { id: controller; nameInput: name }

    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.EditName.Title" }
        PopupEmblem { icon: "edit" }
        Paragraph { UiLocalize { key: "Txt.Popup.EditName.Message" } }
        NameField {
            id: name
            onSubmitted: controller.SendName()
            UiLocalize { key: "Txt.Popup.EditName.Placeholder"; target: name.placeholder }
        }
        PopupButton { objectName: "valid"; onClicked: controller.SendName(); UiLocalize { key: "Txt.Profile.Save" } }
        PopupButton {
            objectName: "cancel"
            quiet: true
            onClicked: controller.OnBackPressed()
            UiLocalize { key: "Txt.Account.Later" }
        }
    }
}
