import QtQuick
import Tavlin

// A column of rows that scrolls. Rows take `width: parent.width`; code adds them to `column`.
// A shade at either end tells that there is more beyond it.
Item {
    id: view

    property alias scroll: scroll
    property alias column: column
    property alias spacing: column.spacing
    property real sideMargin: Theme.margin
    default property alias rows: column.data
    readonly property color shade: "#66212121"

    clip: true

    ScrollRect { id: scroll; content: column }
    ScrollableVerticalPositionShadowEffect { shadowTop: topShade; shadowBottom: bottomShade }
    Column {
        id: column
        x: view.sideMargin
        width: view.width - 2 * view.sideMargin
        spacing: Theme.gap
        bottomPadding: Theme.margin
    }

    // Each is centred on its edge and grows about it; the clip keeps the half inside.
    GradientFill {
        id: topShade
        objectName: "topShade"
        y: -height / 2
        width: view.width
        height: 3 * Theme.gap
        visible: column.height > view.height
        colorTopLeft: view.shade
        colorTopRight: view.shade
        color: Theme.clear
        colorBottomRight: Theme.clear
    }
    GradientFill {
        id: bottomShade
        objectName: "bottomShade"
        y: view.height - height / 2
        width: view.width
        height: 3 * Theme.gap
        visible: column.height > view.height
        colorTopLeft: Theme.clear
        colorTopRight: Theme.clear
        color: view.shade
        colorBottomRight: view.shade
    }
}
