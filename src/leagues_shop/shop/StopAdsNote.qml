import QtQuick
import Tavlin

// The days without ads that come with a pack.
Row {
    id: note

    property alias days: days
    property color ink: Theme.inkSoft

    spacing: 8

    Icon { name: "block"; size: 36; height: days.height; color: note.ink }
    Label {
        id: days

        // Set with the number, by the language's plural rule.
        property bool singular: false

        size: Theme.small
        color: note.ink
    }
    Label {
        size: Theme.small
        color: note.ink

        UiLocalize { key: days.singular ? "Txt.Shop.StopAds.Day" : "Txt.Shop.StopAds.Days" }
    }
}
