import QtQuick
import Tavlin

// Explains the hint or the automatic play, with the texts `key`.Title, .Text and .Button.
Popup {
    id: popup

    required property string key
    property alias autoplay: sketch.autoplay

    PopupHelpController { id: controller }
    PopupFrame {
        id: frame

        closable: true
        onCloseClicked: { controller.SoundOnClick(); controller.OnBackPressed() }

        UiLocalize { target: frame.title; key: popup.key + ".Title" }
        HelpSketch { id: sketch }
        Paragraph { UiLocalize { key: popup.key + ".Text" } }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnValidClick()
            UiLocalize { key: popup.key + ".Button" }
        }
    }
}
