// Template: prefabs/board/Hint
import QtQuick
import Tavlin

// Marks a cell on which the hinted move lays a letter.
Box {
    id: marker

    anchors { fill: parent; margins: 12 }
    radius: width * 0.2
    Scene.blocksRaycasts: false

    HintController { coloredImage: marker }
    Icon { anchors.centerIn: parent; name: "lightbulb"; size: marker.width * 0.55; color: Theme.light }
}
