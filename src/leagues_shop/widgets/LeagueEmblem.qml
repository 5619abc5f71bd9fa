import QtQuick
import Tavlin

// The blazon, logo or cup of the league that `level` is bound to.
LeagueBlazon {
    property int level: 0

    onLevelChanged: apply.Init(level)
    Component.onCompleted: apply.Init(level)
}
