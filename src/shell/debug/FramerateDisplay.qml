// Template: prefabs/Framerate
import QtQuick
import Tavlin

Label {
    objectName: "framerate"
    x: Theme.gap
    size: Theme.caption
    Scene.blocksRaycasts: false

    Framerate {}
}
