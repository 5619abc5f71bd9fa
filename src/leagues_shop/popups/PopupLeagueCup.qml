// Template: prefabs/Popups/PopupLeagueCupPrefab
import QtQuick
import Tavlin

Popup {
    PopupLeagueCupController {
        id: controller
        message: message
        rank: frame.title
        animation: animator
        share: frame
        strShare: "Txt.Popup.LeagueCup.Share"
        toHideBeforeScreenshot: [buttons, profile]
        tavlinLogo: logo
    }
    PopupFrame {
        id: frame
        // Square while it is captured, or its corners would bring along the screen behind.
        radius: logo.visible ? 0 : 60

        Halo {
            width: 480
            color: Theme.gold

            LeagueEmblem { id: cup; type: ApplyLeagueLevelImage.CUP; anchors.centerIn: parent; width: 300; height: width; level: controller.cupLevel }
            Animator {
                id: animator

                AnimState { name: "Waiting" }
                AnimState {
                    name: "Raise"; duration: 0.4
                    Track { target: cup; property: "scale"; keys: [[0, 0.5], [1, 1, Easing.OutBack]] }
                }
                AnimTransition { from: "Waiting"; to: "Raise"; when: "Cup > -1" }
            }
        }
        Paragraph { id: message; color: Theme.ink }
        ShareLogo { id: logo; visible: false }
        PopupButton {
            id: profile
            objectName: "profile"
            quiet: true
            onClicked: controller.goToProfile()

            UiLocalize { key: "Txt.Popup.LeagueCup.Profile" }
        }
        ShareAndContinue { id: buttons; onShare: controller.Share(); onProceed: controller.Quit() }
    }
}
