import QtQuick
import Tavlin

// The star that makes an opponent a favourite. Call `controller.Init` before it is shown.
IconButton {
    property alias controller: controller

    objectName: "favorite"
    icon: controller.isFavorite ? "star" : "star_border"
    ink: controller.isFavorite ? Theme.orange : Theme.inkSoft
    color: Theme.paper
    onClicked: controller.ToggleFavorite()

    AudioSource { id: added; clip: "star"; volume: 0.6 }
    AudioSource { id: removed; clip: "letter_on_rack"; volume: 0.6 }
    FavoriteController {
        id: controller
        favoriteAudio: added
        unfavoriteAudio: removed
        onAddedToFriends: animator.Play("Pop")
        onDeletedFromFriends: animator.Play("Dip")
        onUpdateFromFriendsFailed: animator.Play("Dip")
    }
    Animator {
        id: animator

        AnimState { name: "Idle" }
        AnimState {
            name: "Pop"; when: "inited && added"; duration: 0.3; next: "Idle"
            Track { property: "scale"; keys: [[0.4, 1.25, Easing.OutQuad], [1, 1]] }
        }
        AnimState {
            name: "Dip"; duration: 0.2; next: "Idle"
            Track { property: "scale"; keys: [[0.5, 0.85], [1, 1]] }
        }
    }
}
