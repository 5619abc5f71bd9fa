import QtQuick
import Tavlin

// A row of the opponents screen.
Item {
    width: parent.width
    height: 150

    OpponentEntry {
        id: entry
        rootActivation: line
        favoriteCheckAnimator: animator
        nameLabel: line.name
        favoriteButton: star
        playerImageController: line.avatar.controller
    }
    SoundHelper { id: sound }
    Animator {
        id: animator

        AnimState { name: "Off"; when: "ImmediateTransition && !IsChecked"; Track { target: filled; property: "scale"; keys: [[0, 0]] } }
        AnimState { name: "On"; when: "ImmediateTransition && IsChecked"; Track { target: filled; property: "scale"; keys: [[0, 1]] } }
        AnimState { name: "Check"; duration: 0.3; next: "On"; Track { target: filled; property: "scale"; keys: [[0.6, 1.4, Easing.OutQuad], [1, 1]] } }
        AnimState { name: "Uncheck"; duration: 0.15; next: "Off"; Track { target: filled; property: "scale"; keys: [[1, 0]] } }
        AnimTransition { from: "Off"; to: "Check"; when: "IsChecked && !ImmediateTransition" }
        AnimTransition { from: "On"; to: "Uncheck"; when: "!IsChecked && !ImmediateTransition" }
    }
    OpponentLine {
        id: line

        Clickable {
            id: profile
            objectName: "profile"
            anchors { fill: parent; rightMargin: 160 }
            onClicked: { sound.PlayClickSound(); entry.OnPicturePressed() }
            Highlight { control: profile; radius: Theme.radius }
        }
        IconButton {
            id: star
            objectName: "star"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            icon: "star_border"
            ink: filled.scale > 0.9 ? Theme.orange : Theme.inkFaint
            onClicked: { sound.PlayClickSound(); entry.OnFavoritePressed() }

            Icon { id: filled; objectName: "filled"; anchors.centerIn: parent; size: star.height * 0.62; scale: 0; name: "star"; color: Theme.orange }
        }
    }
}
