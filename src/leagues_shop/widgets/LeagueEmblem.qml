import QtQuick
import Tavlin

// The blazon, or by `type` the cup, of the league that `level` is bound to. The picture shows itself
// at every new level, so it lies in an item that can stay hidden.
Item {
    property int level: 0
    property alias type: blazon.type

    onLevelChanged: blazon.apply.Init(level)
    Component.onCompleted: blazon.apply.Init(level)

    LeagueBlazon { id: blazon; anchors.fill: parent }
}
