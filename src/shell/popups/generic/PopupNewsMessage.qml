// Template: prefabs/Popups/PopupNewsMessage
import QtQuick
import Tavlin

Popup {
    PopupNewsMessageController { id: controller; message: story.label }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.News.Title" }
        PopupEmblem { icon: "campaign"; tint: Theme.pink }
        PopupStory { id: story }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnClickClose()
            UiLocalize { key: "Txt.Popup.Buttons.Close" }
        }
    }
}
