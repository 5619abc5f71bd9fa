// Template: prefabs/Popups/PopupAlertGuestPrefab
import QtQuick
import Tavlin

Popup {
    PopupAlertGuessController { id: controller; message: message }

    PopupFrame {
        closable: true
        onCloseClicked: { controller.SoundOnClick(); controller.OnBackPressed() }

        PopupEmblem { icon: "cloud_off"; tint: Theme.orange }
        Paragraph { size: Theme.title; color: Theme.ink; UiLocalize { key: "Txt.Popup.Connection.Guest.Title" } }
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
