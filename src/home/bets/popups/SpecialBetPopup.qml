import QtQuick
import Tavlin

// What the announcements of the special bets have in common.
Popup {
    id: popup

    required property string kind
    required property string titleKey
    required property string messageKey

    PopupSpecialBetController { id: controller; timerText: timer.label }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: popup.titleKey }
        BetPoster { kind: popup.kind }
        Paragraph { UiLocalize { key: popup.messageKey } }
        Column {
            width: parent.width

            Paragraph { size: Theme.caption; UiLocalize { key: "Txt.SpecialBet.Popup.TimeLeft" } }
            BetTimer { id: timer; objectName: "timer"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.title }
        }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnClickClose()
            UiLocalize { key: "Txt.Popup.Buttons.GotIt" }
        }
    }
}
