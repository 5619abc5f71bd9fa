import QtQuick
import Tavlin

// An animated pie of victories and defeats between a chip for each.
Item {
    component CountChip: Box {
        property alias controller: controller

        anchors.verticalCenter: parent.verticalCenter
        width: 220
        height: 150
        radius: Theme.radius

        CtrlerStatInChip { id: controller; textNb: count; textPerc: percent }
        Animator {
            AnimState { name: "Waiting" }
            AnimState { name: "Go"; duration: 0.3; Track { property: "scale"; keys: [[0, 0], [1, 1, Easing.OutBack]] } }
            AnimTransition { to: "Go"; when: "isGo" }
        }
        Paragraph { id: count; y: 12; size: Theme.title; color: Theme.light }
        Paragraph { id: percent; y: 92; size: Theme.caption; color: Theme.light }
    }

    width: 860
    height: 320

    CtrlerStatsCharts { ctrlerPie: pie; ctrlerChipVictory: victories.controller; ctrlerChipDefeat: defeats.controller }
    CountChip { id: victories; color: Theme.blue }
    Item {
        anchors.centerIn: parent
        width: height
        height: parent.height

        CtrlerStatInPie { id: pie; imgVictory: victory; imgDefeat: defeat; imgNone: none; textNbParties: games }
        RingArc { id: none; anchors.fill: parent; color: Theme.paperDeep }
        RingArc { id: victory; anchors.fill: parent; color: Theme.blue; clockwise: false }
        RingArc { id: defeat; anchors.fill: parent; color: Theme.pink }
        Label { id: games; anchors.centerIn: parent; size: 76 }
    }
    CountChip { id: defeats; anchors.right: parent.right; color: Theme.pink }
}
