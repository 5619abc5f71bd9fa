// Template: prefabs/Popups/PopupAlertGuestPrefab
import QtQuick
import Tavlin

Popup {
    PopupAlertGuessController { id: controller; message: message }

    PopupFrame {
        id: frame
        closable: true
        onCloseClicked: { controller.SoundOnClick(); controller.OnBackPressed() }

        UiLocalize { target: frame.title; key: "Txt.Popup.Connection.Guest.Title" }
        PopupEmblem { icon: "cloud_off"; tint: Theme.orange }
        Paragraph { id: message }
        SignInButtons {
            onAppleClicked: { controller.SoundOnClick(); controller.OnAppleClick() }
            onGoogleClicked: { controller.SoundOnClick(); controller.OnGoogleClick() }
        }
        PopupButton {
            objectName: "stayGuest"
            quiet: true
            onClicked: controller.OnGuestClick()
            UiLocalize { key: "Txt.Popup.Connection.Guest.Continue" }
        }
    }
}
