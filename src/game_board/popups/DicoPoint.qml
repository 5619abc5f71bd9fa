// Template: prefabs/Popups/DicoPoint
import QtQuick
import Tavlin

// One point in the list of a word's definitions.
Row {
    id: point

    width: parent.width
    spacing: 16

    CtrlerDicoPoint { paragraph: text }

    Label { id: bullet; text: "•"; color: Theme.inkSoft }
    Paragraph { id: text; width: point.width - bullet.width - point.spacing; align: Text.AlignLeft }
}
