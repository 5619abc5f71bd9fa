import QtQuick
import Tavlin

// A text of any length in a popup; a long one scrolls.
ScrollColumn {
    property alias label: label

    width: parent.width
    height: Math.min(label.height, 1000)
    sideMargin: 0
    column.bottomPadding: 0
    scroll.elastic: false

    Paragraph { id: label }
}
