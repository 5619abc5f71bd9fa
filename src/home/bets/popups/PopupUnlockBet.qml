// Template: prefabs/Popups/PopupUnlockBet
import QtQuick
import Tavlin

Popup {
    PopupUnlockBetController {
        id: controller
        dimsScreen: false
        textBet: amounts.bet
        textGain: amounts.gain
        textMessage: message
        animator: unlocking
    }
    PopupFrame {
        id: frame
        // Nothing dims the board behind: the card needs an edge of its own on the paper.
        borderColor: Theme.line
        borderWidth: 6

        UiLocalize { target: frame.title; key: "Txt.Popup.Unlock.Bet.Title" }
        PopupEmblem {
            id: lock
            icon: "lock"
            tint: Theme.orange

            Animator {
                id: unlocking

                AnimState { name: "Locked" }
                AnimState {
                    name: "Unlock"; when: "EloInActivate"; duration: 0.4
                    Track { property: "rotation"; keys: [[0.2, -14], [0.4, 14], [0.6, 0]] }
                    Track { property: "scale"; keys: [[0.6, 1.25, Easing.OutQuad], [1, 1, Easing.OutBack]] }
                    Cue { at: 0.6; onReached: lock.icon = "lock_open" }
                }
            }
        }
        BetAmounts { id: amounts; coins: false }
        Paragraph { id: message }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnClickPlay()
            UiLocalize { key: "Txt.Popup.Unlock.Bet.Play" }
        }
        PopupButton {
            objectName: "cancel"
            quiet: true
            onClicked: controller.OnBackPressed()
            UiLocalize { key: "Txt.Bet.NotNow" }
        }
    }
}
