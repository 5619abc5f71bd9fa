import QtQuick
import Tavlin

// The game's name in tiles, over a bar that shrinks as the services start.
Rectangle {
    id: splash

    objectName: "splash"
    color: Theme.navy
    Scene.tag: "Splash"

    SplashController {
        slider: bar
        content: splash
    }

    Row {
        id: word
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120
        spacing: 14

        Repeater {
            model: ["T", "A", "V", "L", "I", "N"]

            Tile {
                required property int index
                required property string modelData

                y: index % 2 ? 10 : -10
                width: 126
                height: 126
                rotation: [-5, 3, -2, 4, -3, 5][index]
                letter: modelData
                color: index < 3 ? Theme.blue : Theme.pink
            }
        }
    }
    Box {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: word.bottom
        anchors.topMargin: 140
        width: 560
        height: 14
        radius: height / 2
        color: Theme.gold
    }
}
