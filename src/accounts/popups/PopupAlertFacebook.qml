// Template: prefabs/Popups/PopupAlertFacebookPrefab
import QtQuick
import Tavlin

Popup {
    PopupAlertFacebookController { id: controller }

    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.FacebookAlert.Title" }
        PopupEmblem { icon: "swap_horiz" }
        Paragraph { UiLocalize { key: "Txt.Popup.FacebookAlert.Desc" } }
        SignInButtons {
            onAppleClicked: { controller.SoundOnClick(); controller.OnAppleClick() }
            onGoogleClicked: { controller.SoundOnClick(); controller.OnGoogleClick() }
        }
        PopupButton {
            objectName: "cancel"
            quiet: true
            onClicked: controller.OnCancelClick()
            UiLocalize { key: "Txt.Account.Later" }
        }
    }
}
