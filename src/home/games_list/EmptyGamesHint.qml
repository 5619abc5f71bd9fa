import QtQuick
import Tavlin

// What the games list says while it holds no game.
Column {
    objectName: "noGames"
    width: parent.width
    topPadding: Theme.margin
    bottomPadding: Theme.margin
    spacing: Theme.gap

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: 280
        source: "home/empty_board"
    }
    Paragraph {
        size: Theme.heading
        color: Theme.ink
        UiLocalize { key: "Txt.Home.Party.Empty.Title" }
    }
    Paragraph {
        x: 2 * Theme.margin
        width: parent.width - 2 * x
        UiLocalize { key: "Txt.Home.Party.Empty.Message" }
    }
}
