import QtQuick
import Tavlin

// The bar above the first row of a zone.
Rectangle {
    objectName: "zoneSeparator"
    width: parent.width
    height: 68

    Leagues_ListSeparatorPlayers { label: label; text: localize; arrow: arrow }
    Picture { id: arrow; x: 66; anchors.verticalCenter: parent.verticalCenter; width: 36; height: width }
    Label {
        id: label
        x: 160
        width: parent.width - x - Theme.margin
        height: parent.height
        size: Theme.caption

        UiLocalize { id: localize }
    }
}
