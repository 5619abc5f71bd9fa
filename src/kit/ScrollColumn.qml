import QtQuick
import Tavlin

// A column of rows that scrolls. Rows take `width: parent.width`; code adds them to `column`.
Item {
    id: view

    property alias scroll: scroll
    property alias column: column
    property alias spacing: column.spacing
    property real sideMargin: Theme.margin
    default property alias rows: column.data

    clip: true

    ScrollRect { id: scroll; content: column }
    Column {
        id: column
        x: view.sideMargin
        width: view.width - 2 * view.sideMargin
        spacing: Theme.gap
        bottomPadding: Theme.margin
    }
}
