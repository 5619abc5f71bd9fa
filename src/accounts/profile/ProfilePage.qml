import QtQuick
import Tavlin

// A profile that slides in over the screen, under a bar with the way back.
Page {
    id: page

    property alias titleKey: title.key
    property alias body: body

    signal backClicked

    Animator {
        AnimState {
            name: "Enter"; duration: 0.2
            Track { property: "x"; keys: [[0, page.width], [1, 0, Easing.OutCubic]] }
        }
    }
    SoundHelper { id: sound }
    TopBar {
        id: bar
        onBackClicked: { sound.PlayClickSound(); page.backClicked() }
        UiLocalize { id: title; target: bar.label }
    }
    Item { id: body; anchors { fill: parent; topMargin: bar.height } }
}
