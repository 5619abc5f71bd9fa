// Template: prefabs/Popups/PopupLastTutoMessage
import QtQuick
import Tavlin

Popup {
    PopupTutoController { id: controller; animator: cheer }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.LastTuto.Title" }
        PopupEmblem {
            icon: "celebration"
            tint: Theme.orange

            Animator {
                id: cheer
                AnimState { name: "Waiting" }
                AnimState {
                    name: "Cheer"; when: "Ready"; duration: 0.4
                    Track { property: "scale"; keys: [[0.4, 1.2, Easing.OutQuad], [1, 1, Easing.OutBack]] }
                    Track { property: "rotation"; keys: [[0.3, -12], [0.7, 8], [1, 0]] }
                }
            }
        }
        Paragraph { UiLocalize { key: "Txt.Popup.LastTuto.Message" } }
        PopupButton {
            objectName: "valid"
            onClicked: controller.OnNext()
            UiLocalize { key: "Txt.Popup.LastTuto.Next" }
        }
    }
}
