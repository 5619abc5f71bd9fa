// Template: prefabs/Popups/SpecialBet/PopupBetFlashConfirmation
import QtQuick
import Tavlin

Popup {
    PopupFlashBetConfirmationController { id: controller; timerText: timer.label }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.FlashBet.Confirmation.Title" }
        BetPoster { kind: "flash" }
        Paragraph { UiLocalize { key: "Txt.FlashBet.Confirmation.Message" } }
        BetTimer { id: timer; objectName: "timer"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.title }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnClickYes()
            UiLocalize { key: "Txt.FlashBet.Confirmation.Yes" }
        }
        PopupButton {
            objectName: "cancel"
            quiet: true
            onClicked: controller.OnClickNo()
            UiLocalize { key: "Txt.Bet.NotNow" }
        }
    }
}
