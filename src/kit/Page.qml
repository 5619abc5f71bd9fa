import QtQuick
import Tavlin

// The root of a screen: paper as large as its parent. Its position is left to the screen loader.
Rectangle {
    width: parent.width
    height: parent.height
    color: Theme.paper
}
