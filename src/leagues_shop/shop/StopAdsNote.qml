import QtQuick
import Tavlin

// The days without ads that come with a pack.
Row {
    id: note

    property alias days: days
    property color ink: Theme.inkSoft

    spacing: 8

    Icon { name: "block"; size: 36; height: days.height; color: note.ink }
    Label { id: days; size: Theme.small; color: note.ink }
    Label {
        size: Theme.small
        color: note.ink

        UiLocalize { key: days.text === "1" ? "Txt.Shop.StopAds.Day" : "Txt.Shop.StopAds.Days" }
    }
}
