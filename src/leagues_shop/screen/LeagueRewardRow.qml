import QtQuick
import Tavlin

// The reward of a bracket of ranks, on the leagues screen.
Item {
    width: parent.width
    height: 50

    Leagues_MainView_Reward_Entry { position: position; gain: gain }
    Label { id: position; y: 4; width: 150; height: parent.height; size: Theme.small; color: Theme.light }
    Label { id: gain; x: position.width; width: parent.width - x; height: parent.height; align: Text.AlignRight; size: Theme.caption; color: Theme.light }
}
