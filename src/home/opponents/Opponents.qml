// Template: prefabs/views/Opponents
import QtQuick
import Tavlin

Page {
    id: page

    component Heading: Clickable {
        id: heading

        property alias key: name.key
        property alias label: label
        property alias mark: mark

        width: parent.width / 2
        height: parent.height

        Highlight { control: heading; radius: Theme.radius }
        Label { id: label; anchors { fill: parent; margins: 16 } align: Text.AlignHCenter; size: Theme.heading; UiLocalize { id: name } }
        Box { id: mark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 160; height: 10; radius: 5; color: Theme.blue }
    }
    component Sheet: Item {
        id: sheet

        required property Heading heading
        property alias tab: tab
        property alias empty: empty

        width: parent.width / 2
        height: parent.height

        OpponentsTab {
            id: tab
            opponentPrefab: Component { OpponentRow {} }
            content: rows
            scroller: list
            emptyHint: empty
            label: sheet.heading.label
            mark: sheet.heading.mark
        }
        Card {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

            Item {
                anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
                clip: true

                KesScrollRectOrientationBloker { id: scroll; content: rows }
                ScrollableList { id: list; scrollRect: scroll; itemSize: 150 }
                Item { id: rows; width: parent.width }
            }
            NoOpponentsHint { id: empty; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    OpponentsView { id: view; generalScrollRect: pager; favorites: favorites.tab; lastOpponents: last.tab }
    TopBar {
        id: bar
        onBackClicked: { view.PlayClickSound(); view.OnBackPressed() }
        UiLocalize { key: "Txt.Opponents.Title" }
    }
    Row {
        id: headings
        anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 112

        Heading { id: favoritesHeading; objectName: "favoritesTab"; key: "Txt.Opponents.Favorites"; onClicked: { view.PlayClickSound(); view.OnFavoritePressed() } }
        Heading { id: lastHeading; objectName: "lastTab"; key: "Txt.Opponents.Last"; onClicked: { view.PlayClickSound(); view.OnLastPressed() } }
    }
    Item {
        anchors { top: headings.bottom; bottom: play.top; topMargin: Theme.gap; bottomMargin: Theme.margin }
        width: parent.width
        clip: true

        KesScrollRect { id: pager; content: sheets; horizontal: true; vertical: false }
        Row {
            id: sheets
            width: 2 * page.width
            height: parent.height

            Sheet { id: favorites; objectName: "favorites"; heading: favoritesHeading; empty { icon: "star"; key: "Txt.Opponents.Favorites.Empty" } }
            Sheet { id: last; objectName: "last"; heading: lastHeading; empty { icon: "history"; key: "Txt.Opponents.Last.Empty" } }
        }
    }
    Button {
        id: play
        objectName: "play"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        onClicked: { view.PlayClickSound(); view.OnPlayPressed() }
        UiLocalize { key: "Txt.Opponents.Play" }
    }
}
