import QtQuick
import Tavlin

// A ranking under the titles of its columns.
Rectangle {
    id: table

    property alias list: list
    property alias notReady: notReady
    property alias scroll: rows.scroll
    property color headerColor
    property color headerInk

    signal pinnedRowClicked

    component Title: Label {
        property alias key: localize.key

        height: parent.height
        size: Theme.small

        UiLocalize { id: localize }
    }

    color: Theme.card

    RankingList {
        id: list
        scroll: rows.scroll
        rowTemplate: RankingRow {}
        headerSeparatorTemplate: Rectangle { width: parent.width; height: 3; color: Theme.line }
        zoneSeparatorTemplate: ZoneSeparator {}
        promoteKey: "Txt.League.Main.Separator.Promote"
        maintienKey: "Txt.League.Main.Separator.Maintain"
        relegateKey: "Txt.League.Main.Separator.Relegate"
        bottomImage: table
        selfItemOverlay: pinned
        animator: animator
    }
    Animator {
        id: animator

        AnimState { name: "Idle" }
        AnimState {
            name: "Scroll"; when: "ScrollToMe"; duration: 2; next: "Idle"
            Track { target: list; property: "lerpValue"; keys: [[0, 0], [0.9, 1, Easing.InOutQuad], [1, 1]] }
            Cue { onReached: list.OnEndAnimation() }
        }
    }
    Rectangle {
        id: header
        width: parent.width
        height: 68
        color: table.headerColor

        Title { x: 24; width: 120; align: Text.AlignHCenter; color: table.headerInk; key: "Txt.League.Main.Header.Rank" }
        Title { x: 290; width: 400; color: table.headerInk; key: "Txt.League.Main.Header.Player" }
        Title { x: parent.width - width - Theme.margin; width: 240; align: Text.AlignRight; color: table.headerInk; key: "Txt.League.Main.Header.Score" }
    }
    ScrollColumn {
        id: rows
        anchors { fill: parent; topMargin: header.height }
        sideMargin: 0
        spacing: 0
        column.bottomPadding: 0
    }
    Paragraph {
        id: notReady
        objectName: "notReady"
        anchors { top: header.bottom; topMargin: 96; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin
        visible: false
        color: Theme.inkSoft

        UiLocalize { key: "Txt.League.Main.NotReady" }
    }
    Clickable {
        id: pinned
        objectName: "pinnedRow"
        anchors.bottom: parent.bottom
        width: parent.width
        height: copy.height
        visible: false
        onClicked: table.pinnedRowClicked()

        RankingRow { id: copy; objectName: "" }
    }
}
