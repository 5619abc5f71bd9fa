// Template: prefabs/Popups/PopupTavlinCupWelcome
import QtQuick
import Tavlin

Popup {
    PopupTavlinCupWelcomeController {
        id: controller
        background: card
        patternBackground: card.pattern
        logoCup: card.badge
        title: card.title
        city: city
        description: description
        titleTimer: titleTimer
        timerBox: timerBox
        timerCtler: timer.controller
        button: button
        buttonText: button.label
    }
    CupCard {
        id: card

        UiLocalize { target: card.title; key: "Txt.Popup.TavlinCup.Welcome.Title" }
        Paragraph { id: city; size: Theme.display; color: Theme.gold }
        Paragraph {
            id: description
            color: Theme.light

            UiLocalize { key: "Txt.Popup.TavlinCup.Welcome.Description" }
        }
        Box {
            id: timerBox
            width: parent.width
            height: 170
            radius: 32

            Paragraph {
                id: titleTimer
                y: 24
                size: Theme.small
                color: Theme.light

                UiLocalize { key: "Txt.Popup.TavlinCup.Welcome.Timer" }
            }
            LeagueTimer { id: timer; anchors.horizontalCenter: parent.horizontalCenter; y: 76; size: Theme.heading }
        }
        PopupButton {
            id: button
            objectName: "valid"
            onClicked: controller.OnQuit()

            UiLocalize { key: "Txt.Popup.TavlinCup.Welcome.Button" }
        }
    }
}
