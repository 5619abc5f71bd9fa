import QtQuick
import Tavlin

// A suggested opponent, with what a game would cost and a button for somebody else.
CardButton {
    id: row

    objectName: "suggestion"
    width: parent.width
    onClicked: sound.PlayClickSound()

    CtrlerPlayerEntryList {
        id: controller
        avatar: avatar.controller
        oneFieldName: name
        mainButton: row
        rightIcon: chevron
        foreground: row
        cost: cost
    }
    RemoveWithAnim { id: removal }
    SoundHelper { id: sound }
    Animator {
        AnimState {
            name: "Arrive"; duration: 0.2
            Track { property: "opacity"; keys: [[0, 0], [1, 1]] }
        }
        AnimState {
            name: "Leave"; when: "isRemoving"; duration: 0.2
            Track { property: "x"; keys: [[1, -row.width / 3, Easing.InCubic]] }
            Track { property: "opacity"; keys: [[1, 0]] }
            Cue { onReached: removal.OnAnimRemovingDone() }
        }
    }

    PlayerAvatar { id: avatar; x: 24; y: 22; width: 132; height: 132 }
    Label { id: name; objectName: "name"; x: 188; y: cost.visible ? 28 : 58; width: skip.x - x - 16; height: 60 }
    Label { id: cost; x: name.x; y: 92; width: name.width; height: 48; size: Theme.caption; color: Theme.inkSoft }
    IconButton {
        id: skip
        objectName: "skipSuggestion"
        anchors { right: chevron.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 96
        height: 96
        icon: "autorenew"
        ink: Theme.blueDark
        color: Theme.card
        onClicked: { sound.PlayClickSound(); controller.HandleSkipSuggestionClick() }
    }
    Icon { id: chevron; x: row.width - 96; y: 56; name: "chevron_right"; color: Theme.blueDark }
}
