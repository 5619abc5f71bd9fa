import QtQuick
import Tavlin

// A number of coins under a caption.
Column {
    id: amount

    property alias key: localize.key
    property alias label: label
    property alias coin: coin
    // A white coin, for code to colour.
    property bool tinted: false
    property color captionColor: Theme.inkSoft

    width: 290

    Label {
        width: parent.width
        align: Text.AlignHCenter
        size: Theme.caption
        color: amount.captionColor
        UiLocalize { id: localize }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Label { id: label; size: Theme.title }
        Picture { id: coin; anchors.verticalCenter: label.verticalCenter; width: 56; height: 56; source: amount.tinted ? "bets/coin_stencil" : "icons/coin" }
    }
}
