import QtQuick
import Tavlin

// The picture at the top of a special bet's popup.
BetPattern {
    id: poster

    width: parent.width
    height: 300

    Icon { anchors.centerIn: parent; size: 200; name: poster.look.icon; color: poster.look.ink }
}
