import QtQuick
import Tavlin

// The time left in the running tournament, beside a clock.
Row {
    id: timer

    property alias controller: controller
    property int size: Theme.caption

    objectName: "leagueTimer"
    spacing: 10

    LeagueMainTimerController { id: controller; timerText: label; timerImage: clock }
    Icon { id: clock; name: "schedule"; size: timer.size * 1.25; color: Theme.light }
    Label { id: label; height: clock.height; size: timer.size; color: Theme.light }
}
