import QtQuick
import Tavlin

// Running text: centred, and wrapped to the width of its parent.
Label {
    width: parent.width
    wrap: true
    align: Text.AlignHCenter
    color: Theme.inkSoft
}
