// Template: prefabs/Popups/PopupProBet
import QtQuick
import Tavlin

Popup {
    PopupProBetController {
        id: controller
        title: frame.title
        timeLeftMessage: timeLeft
        betValue: amounts.bet
        gainValue: amounts.gain
    }
    PopupFrame {
        id: frame

        BetPoster { kind: "pro" }
        BetAmounts { id: amounts }
        Paragraph { id: timeLeft }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnNext()
            UiLocalize { key: "Txt.Popup.Buttons.GotIt" }
        }
    }
}
