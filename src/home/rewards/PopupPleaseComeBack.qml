// Template: prefabs/Popups/PopupPleaseComeBack
import QtQuick
import Tavlin

Popup {
    PopupPleaseComeBackController { id: controller; amount: amount.label; headerPictures: [bunting, present] }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.Please.Come.Back.Title" }
        Box {
            width: parent.width
            height: 380
            radius: Theme.radius
            color: Theme.bluePale
            clip: true

            Picture { id: bunting; x: 36; y: -height; width: parent.width - 2 * x; height: 120; source: "rewards/bunting" }
            Picture { id: present; y: -height; width: parent.width; height: parent.height; source: "rewards/present" }
        }
        Paragraph { size: Theme.heading; color: Theme.ink; UiLocalize { key: "Txt.Popup.Please.Come.Back.Subtitle" } }
        Paragraph { UiLocalize { key: "Txt.Popup.Please.Come.Back.Message" } }
        Chip {
            id: amount
            objectName: "amount"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 140
            color: Theme.paper
            picture: "icons/coin"
        }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnClick()
            UiLocalize { key: "Txt.Popup.Please.Come.Back.Btn.Continue" }
        }
    }
}
