import QtQuick
import Tavlin

// A bar filled up to `value`.
Slidable {
    id: bar

    property color color: Theme.primary

    implicitWidth: 600
    implicitHeight: 28
    interactable: false
    Scene.blocksRaycasts: interactable

    Box {
        anchors.fill: parent
        radius: height / 2
        color: Theme.paperDeep
    }
    Box {
        visible: bar.normalizedValue > 0
        width: Math.max(height, bar.width * bar.normalizedValue)
        height: bar.height
        radius: height / 2
        color: bar.color
    }
}
