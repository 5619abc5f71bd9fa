// Template: prefabs/Popups/PopupProfileOther
import QtQuick
import Tavlin

ProfilePage {
    id: page

    objectName: "PopupProfileOther"
    titleKey: "Txt.Profile.Title.Other"
    onBackClicked: controller.OnBackClick()

    PopupProfileOtherController {
        id: controller
        avatarPicture: header.loader
        avatarPictureLarge: header.backdrop
        avatarName: name
        statsController: statistics.controller
        widePictureRoot: wide
        avatarWidePicture: wide.picture
        mainContainer: main
        privateAccountContainer: privateNotice
        buttonsPlayFavoriteContainer: actions
        playButton: play
        playText: playHint
        blackListProfile: problem
        playerBlockedText: blocked
        favoriteController: favorite.controller
        statsHistoryController: history
        theirLevel: header.level
        theirMedal: header.medal
        reportController: report
    }
    SoundHelper { id: sound }

    IconButton {
        id: problem
        objectName: "problem"
        x: page.width - width - Theme.gap
        y: (Theme.barHeight - height) / 2
        icon: "outlined_flag"
        onClicked: { sound.PlayClickSound(); controller.OpenReport() }
    }
    ScrollColumn {
        id: main
        anchors.fill: page.body
        spacing: 16

        property bool playable: false

        resources: Animator {
            AnimState { name: "Stranger"; onEntered: favoriteText.key = "Txt.Profile.Favorite.Add" }
            AnimState { name: "Favorite"; onEntered: favoriteText.key = "Txt.Profile.Favorite.Is" }
            AnimTransition { to: "Favorite"; when: "isFavorite" }
            AnimTransition { to: "Stranger"; when: "!isFavorite" }
            AnimLayer {
                AnimState { name: "Watching" }
                AnimState { name: "Playable"; onEntered: main.playable = true }
                AnimTransition { to: "Playable"; when: "Playable" }
            }
        }

        ProfileHeader {
            id: header
            onPictureClicked: { sound.PlayClickSound(); controller.OpenWidePicture() }

            Paragraph { id: name; objectName: "playerName"; wrap: false; size: Theme.title; color: Theme.light }
            Paragraph { id: blocked; objectName: "blocked"; color: Theme.gold }
            Paragraph { id: playHint; size: Theme.caption; color: Theme.lightSoft }
            Row {
                id: actions
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 12
                spacing: Theme.gap

                Button {
                    id: play
                    objectName: "play"
                    width: 560
                    icon: "play_arrow"
                    onClicked: { sound.PlayClickSound(); controller.OnPlayClick() }
                    UiLocalize { key: "Txt.Profile.Play" }
                    PlayWithProfilButtonController { button: play; betText: stake; gainText: playHint }
                    Label {
                        id: stake
                        objectName: "stake"
                        anchors { right: parent.right; rightMargin: 28 }
                        height: play.height - Theme.edge
                        size: Theme.caption
                        color: Theme.light
                    }
                }
                FavoriteToggle {
                    id: favorite

                    readonly property bool isFavorite: favorite.controller.isFavorite

                    width: 136
                    height: width
                    onIsFavoriteChanged: page.showRelationship(isFavorite)
                }
                Label {
                    height: favorite.height
                    visible: !main.playable
                    color: Theme.lightSoft
                    UiLocalize { id: favoriteText; key: "Txt.Profile.Favorite.Add" }
                }
            }
        }
        SectionTitle { key: "Txt.Profile.Section.HeadToHead" }
        Card {
            width: parent.width
            height: 220

            StatsHistoryController {
                id: history
                playerScoreText: myScore
                opponentScoreText: theirScore
                playerImageController: me.controller
                opponentImageController: them.controller
            }
            PlayerAvatar { id: me; x: 56; anchors.verticalCenter: parent.verticalCenter }
            PlayerAvatar { id: them; x: parent.width - width - 56; anchors.verticalCenter: parent.verticalCenter }
            Row {
                anchors.centerIn: parent
                spacing: 32

                Label { id: myScore; width: 220; align: Text.AlignRight; rich: true; bold: false; size: 96; color: Theme.blueDark }
                Label { text: "–"; size: 96; color: Theme.inkFaint }
                Label { id: theirScore; width: 220; rich: true; bold: false; size: 96; color: Theme.pinkDark }
            }
        }
        SectionTitle { key: "Txt.Profile.Statistics" }
        StatisticsBlock {
            id: statistics
            controller: ProfileOtherStatsController {
                prefabCamembert: statistics.ring
                prefabCup: statistics.cup
                cupsContainers: statistics.shelves
                badgesController: statistics.badges
            }
        }
    }
    Column {
        id: privateNotice
        objectName: "privateAccount"
        anchors.centerIn: parent
        width: 800
        spacing: 32

        PopupEmblem { width: 280; icon: "lock"; tint: Theme.navy }
        Paragraph { size: Theme.title; color: Theme.ink; UiLocalize { key: "Txt.Profile.Private.Title" } }
        Paragraph { UiLocalize { key: "Txt.Profile.Private.Message" } }
    }
    Rectangle {
        objectName: "reportPanel"
        anchors.fill: parent
        visible: false
        color: Theme.scrim

        PopupContainerReportController { id: report; panelBlock: block }
        PopupFrame {
            closable: true
            onCloseClicked: { sound.PlayClickSound(); report.Close() }

            PopupEmblem { icon: "outlined_flag"; tint: Theme.danger }
            Paragraph { size: Theme.heading; color: Theme.ink; UiLocalize { key: "Txt.Profile.Problem" } }
            PopupButton {
                objectName: "report"
                color: Theme.blue
                icon: "mail_outline"
                onClicked: report.ReportProfile()
                UiLocalize { key: "Txt.Profile.Report" }
            }
            PopupButton {
                id: block
                objectName: "block"
                quiet: true
                ink: Theme.danger
                icon: "block"
                onClicked: { report.Close(); report.BlackListProfile() }
                UiLocalize { key: "Txt.Profile.Block" }
            }
        }
    }
    WidePicture { id: wide; visible: false; onClicked: controller.CloseWidePicture() }

    function showRelationship(isFriend: bool) { controller.setOpponentRelationship(isFriend) }
}
