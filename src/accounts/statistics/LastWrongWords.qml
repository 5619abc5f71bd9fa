import QtQuick
import Tavlin

// The player's last ten wrong words, in two columns.
Card {
    width: parent.width
    height: grid.height + 2 * grid.y

    LastXErrorsController {}
    Grid {
        id: grid
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        rows: 5
        flow: Grid.TopToBottom
        rowSpacing: 12

        Repeater {
            model: 10

            Row {
                width: grid.width / 2

                LastXErrorsWordController { number: number; word: word }
                Label { width: 84; color: Theme.inkFaint; UiLocalize { id: number; key: "Txt.Profil.LastXErrors.Number" } }
                Label { id: word; width: parent.width - x }
            }
        }
    }
}
