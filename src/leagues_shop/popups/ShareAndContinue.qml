import QtQuick
import Tavlin

// The two buttons under a result.
Row {
    id: row

    property alias next: next

    signal share
    signal proceed

    width: parent.width
    topPadding: 8
    spacing: Theme.gap

    PopupButton {
        objectName: "share"
        width: (row.width - row.spacing) / 2
        quiet: true
        icon: "share"
        onClicked: row.share()

        UiLocalize { key: "Txt.Share.Button" }
    }
    PopupButton {
        id: next
        objectName: "valid"
        width: (row.width - row.spacing) / 2
        onClicked: row.proceed()

        UiLocalize { key: "Txt.League.Button.Continue" }
    }
}
