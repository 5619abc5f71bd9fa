import QtQuick
import Tavlin

// The games against each favourite, with the figures of the selected one below.
Card {
    id: card

    property alias controller: controller
    property alias plot: plot
    property alias notice: notice
    property alias pageScroll: pageCorrection.scrollRect
    property real opening: 0
    readonly property real closedHeight: 580
    readonly property real boxHeight: 290

    component Figure: Column {
        property alias value: value
        property alias percent: percent
        property alias key: noun.key
        property alias color: value.color

        width: parent.width / 3

        Paragraph { id: value; size: Theme.title }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Label { size: Theme.caption; color: Theme.inkSoft; UiLocalize { id: noun } }
            Label { id: percent; visible: text !== ""; size: Theme.caption; color: value.color }
        }
    }

    objectName: "friendsGraph"
    width: parent.width
    height: closedHeight + boxHeight * opening

    StatGraphController {
        id: controller
        barPrefab: FriendBar {}
        list: scroll
        topValueText: topValue
        middleValueText: middleValue
        bottomValueText: bottomValue
        victories: won.value
        victoriesPercent: won.percent
        defeats: lost.value
        defeatsPercent: lost.percent
        total: all.value
        opponentName: opponent
        topMargin: 132
        minInsideBarMargin: 14
    }
    StatBarInScrollCorrection { ctrler: controller; scrollRect: scroll; maxStepPerFrame: 16 }
    StatGraphInScrollCorrection {
        id: pageCorrection
        ctrler: controller
        maxStepPerFrame: 24
        deployedStatGraphHeight: card.closedHeight + card.boxHeight + Theme.gap
    }
    Animator {
        AnimState { name: "Closed"; when: "Deselect"; duration: 0.15; Track { property: "opening"; keys: [[1, 0]] } }
        AnimState { name: "Open"; when: "Select"; duration: 0.15; Track { property: "opening"; keys: [[1, 1]] } }
    }
    SoundHelper { id: sound }

    Item {
        id: plot
        y: 48
        width: card.width - Theme.margin
        height: card.closedHeight - 2 * y

        Repeater {
            model: 3

            Rectangle {
                required property int index

                x: view.x
                y: plot.height * index / 2
                width: view.width
                height: 3
                color: Theme.paperDeep
            }
        }
        Label { id: topValue; y: -height / 2; width: 92; align: Text.AlignRight; size: Theme.small; color: Theme.inkSoft }
        Label { id: middleValue; y: (plot.height - height) / 2; width: 92; align: Text.AlignRight; size: Theme.small; color: Theme.inkSoft }
        Label { id: bottomValue; y: plot.height - height / 2; width: 92; align: Text.AlignRight; size: Theme.small; color: Theme.inkSoft }
        Item {
            id: view
            anchors { fill: parent; leftMargin: 112 }
            clip: true

            KesScrollRectOrientationBloker { id: scroll; content: bars; horizontal: true; vertical: false }
            ScrollableList { isHorizontal: true; scrollRect: scroll; itemSize: 168 }
            Row { id: bars; height: view.height }
        }
    }
    Paragraph {
        id: notice
        anchors.centerIn: parent
        width: 720
        color: Theme.ink
        UiLocalize { key: "Txt.Profile.Graph.Empty" }
    }
    Item {
        objectName: "selection"
        x: Theme.margin
        y: card.closedHeight
        width: card.width - 2 * x
        height: card.boxHeight * card.opening
        visible: height > 0
        clip: true

        Label { id: opponent; width: profile.x - Theme.gap; height: profile.height; size: Theme.heading }
        Button {
            id: profile
            objectName: "showProfile"
            anchors.right: parent.right
            width: 300
            height: 100
            color: Theme.paper
            icon: "person"
            onClicked: { sound.PlayClickSound(); controller.OnShowProfileClick() }
            UiLocalize { key: "Txt.Profile.Graph.Open" }
        }
        Row {
            y: 124
            width: parent.width

            Figure { id: won; key: "Txt.Home.Stats.Victory"; color: Theme.blueDark }
            Figure { id: all; key: "Txt.Home.Stats.NbParty"; color: Theme.ink }
            Figure { id: lost; key: "Txt.Home.Stats.Defeat"; color: Theme.pinkDark }
        }
    }
}
