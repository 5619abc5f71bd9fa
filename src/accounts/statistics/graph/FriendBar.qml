import QtQuick
import Tavlin

// One opponent's bar of the friends graph, under their picture.
Checkable {
    id: bar

    property real growth: 0

    objectName: "friendBar"
    width: 168
    height: parent.height
    onValueChanged: selected => behaviour.OnSelectChange(selected)

    StatBarBehaviour { id: behaviour; picture: loader; level: level.apply; medal: medal.apply; back: back; front: front }
    StatGraphBarAnimationActivation {}
    Animator {
        AnimState { name: "Waiting" }
        AnimState {
            name: "Grow"; when: "Ready"; duration: 0.35
            Track { property: "growth"; keys: [[0, 0], [1, 1, Easing.OutCubic]] }
        }
        AnimLayer {
            AnimState { name: "Off"; duration: 0.15; Track { target: glow; property: "opacity"; keys: [[1, 0]] } }
            AnimState { name: "On"; duration: 0.15; Track { target: glow; property: "opacity"; keys: [[1, 1]] } }
            AnimTransition { to: "On"; when: "IsOn" }
            AnimTransition { to: "Off"; when: "!IsOn" }
        }
    }

    Box { id: glow; anchors { fill: parent; bottomMargin: -radius } radius: 32; opacity: 0; color: Theme.bluePale }
    Item {
        id: back
        objectName: "back"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 92
        clip: true
        opacity: bar.hovered ? 0.85 : 1
        transform: Scale { origin.y: back.height; yScale: bar.growth }

        Box { width: back.width; height: back.height + radius; radius: 24; color: Theme.blue }
        Item {
            id: front
            objectName: "front"
            anchors.bottom: parent.bottom
            width: back.width
            clip: true

            Box { y: -front.y; width: back.width; height: back.height + radius; radius: 24; color: Theme.pink }
        }
    }
    Avatar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height - back.height * bar.growth - height - 14
        width: 104
        height: width

        RawImageLoader { id: loader }
        LevelBadge { id: level; x: 68; y: 62; width: 48; height: width }
        Medal { id: medal; x: -12; y: 62; width: 48; height: width }
    }
}
