import QtQuick
import Tavlin

// The root of a share window: its card lies in the middle, over the game's name.
Page {
    default property alias card: stage.data

    Item { id: stage; width: parent.width; height: logo.y }
    ShareLogo { id: logo; y: parent.height - height - 60 }
}
