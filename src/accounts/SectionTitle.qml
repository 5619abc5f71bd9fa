import QtQuick
import Tavlin

// The heading above a card of the settings or of a profile.
Label {
    property alias key: localize.key

    x: 16
    width: parent.width - 2 * x
    height: 72
    color: Theme.blueDark

    UiLocalize { id: localize }
}
