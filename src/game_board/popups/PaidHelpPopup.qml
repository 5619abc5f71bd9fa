import QtQuick
import Tavlin

// Asks before a hint or an automatic play is paid for, with the texts `key`.Title and .Button.
Popup {
    id: popup

    required property string key
    property alias autoplay: sketch.autoplay

    PopupHelpNotFreeController { message: message; valid: valid; cancel: cancel }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: popup.key + ".Title" }
        HelpSketch { id: sketch }
        Paragraph { id: message }
        PopupButton { id: valid; objectName: "valid"; color: Theme.joker; UiLocalize { key: popup.key + ".Button" } }
        PopupButton { id: cancel; objectName: "cancel"; quiet: true; UiLocalize { key: "Txt.Popup.Help.NotNow" } }
    }
}
