// Template: prefabs/Popups/PopupLeagueRules
import QtQuick
import Tavlin

Popup {
    PopupLeagueRules { id: controller; title: frame.title; rules: story.label }
    PopupFrame {
        id: frame

        PopupEmblem { icon: "emoji_events"; tint: Theme.orange }
        PopupStory { id: story; label.align: Text.AlignLeft }
        PopupButton {
            objectName: "valid"
            onClicked: controller.Close()
            UiLocalize { key: "Txt.Popup.Buttons.GotIt" }
        }
    }
}
