// Template: prefabs/Popups/PopupLevelUp
import QtQuick
import Tavlin

Popup {
    PopupLevelUpController {
        id: controller
        pictureProfilePlayer: card.picture
        levelImage: card.levelImage
        text: subtitle
        animator: animator
        shareWindow: shareWindow
    }
    LevelupController { id: shareWindow }
    LevelUpCard {
        id: card

        UiLocalize { id: subtitle; target: card.subtitle; key: "Txt.Popup.LevelUp.Text" }
        Animator {
            id: animator

            AnimState { name: "Waiting" }
            AnimState {
                name: "EloIn"; when: "EloInActivate"; duration: 0.4
                Track { target: card.levelImage; property: "scale"; keys: [[0.5, 1.5, Easing.OutQuad], [1, 1, Easing.OutBack]] }
            }
        }
        ShareAndContinue { onShare: controller.Share(); onProceed: controller.OnQuit() }
    }
}
