import QtQuick
import Tavlin

// What an empty list of opponents says.
Column {
    property alias icon: emblem.icon
    property alias key: hint.key

    objectName: "empty"
    x: 80
    width: parent.width - 2 * x
    topPadding: 120
    bottomPadding: 120
    spacing: 40

    PopupEmblem { id: emblem }
    Paragraph { UiLocalize { id: hint } }
}
