import QtQuick
import Tavlin

// The settings, filling their parent.
Item {
    component Entry: MenuRow {
        id: entry

        property alias key: localize.key

        UiLocalize { id: localize; target: entry.label }
        SoundHelper { id: sound }
        Connections {
            target: entry
            function onClicked() { sound.PlayClickSound() }
        }
    }

    component SwitchEntry: MenuRow {
        id: row

        property alias key: title.key
        property alias toggle: toggle

        signal switched(bool isOn)

        chevron: false
        trailingWidth: toggle.width
        onClicked: toggle.isOn = !toggle.isOn

        UiLocalize { id: title; target: row.label }
        Toggle {
            id: toggle
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            onValueChanged: value => row.switched(value)
        }
    }

    objectName: "settings"
    anchors.fill: parent

    CtrlerPanelSetting {
        id: controller
        buildInfo: buildInfo
        avatarImage: picture
        playerName: name
        globalAssociation: association
        associationText: associationText
        soundEffect: soundEffects.toggle
        showLanguageAnimator: language.animator
        languageEntries: language.entries
        languageTick: language.tick
        recoveryContainer: recovery
        consentText: consent
        deleteAccountContainer: deleteAccount
        sliderPrivateAccount: privateAccount.toggle
        suggestions: suggestions.toggle
    }
    SoundHelper { id: clickSound }

    ScrollColumn {
        anchors.fill: parent
        spacing: 16
        column.topPadding: 8

        Slab {
            width: parent.width
            height: identity.height + 2 * identity.y + edge
            color: Theme.navy

            Column {
                id: identity
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * x
                spacing: 28

                Row {
                    width: parent.width
                    spacing: 32

                    Avatar { RawImageLoader { id: picture } }
                    Label { id: name; objectName: "playerName"; width: parent.width - x; height: 132; size: Theme.title; color: Theme.light }
                }
                Column {
                    id: association
                    objectName: "association"
                    width: parent.width
                    spacing: 28

                    Paragraph { id: associationText; align: Text.AlignLeft; size: Theme.caption; color: Theme.lightSoft }
                    SignInButtons {
                        onAppleClicked: controller.OnAppleLogInOrOutClick()
                        onGoogleClicked: controller.OnGoogleLogInOrOutClick()
                    }
                }
            }
        }

        SectionTitle { key: "Txt.Settings.Section.Game" }
        LanguageChoice {
            id: language
            onOpenClicked: { clickSound.PlayClickSound(); controller.OpenLanguage() }
            onChosen: locale => controller.OnLanguageClicked(locale)
        }
        Entry { objectName: "opponents"; icon: "people"; key: "Txt.Opponents.Title"; OpenLevelOpponents {} }
        SwitchEntry {
            id: soundEffects
            objectName: "soundEffects"
            icon: "volume_up"
            key: "Txt.Settings.Sound"
            onSwitched: isOn => controller.OnSoundEffectToggle(isOn)
        }
        SwitchEntry {
            id: suggestions
            objectName: "suggestions"
            icon: "person_add"
            key: "Txt.Settings.Suggestions"
            onSwitched: isOn => controller.OnSuggestionsToggle(isOn)
        }

        SectionTitle { key: "Txt.Settings.Section.Help" }
        Entry { objectName: "dictionary"; icon: "menu_book"; key: "Txt.Settings.Dictionary"; onClicked: controller.HandleBtnDico() }
        Entry { objectName: "support"; icon: "mail_outline"; key: "Txt.Settings.Support"; onClicked: controller.HandleBtnSupport() }
        Entry { id: consent; objectName: "consent"; icon: "tune"; key: "Txt.Settings.Consent"; onClicked: controller.OnYouConsentClicked() }
        Entry { objectName: "privacy"; icon: "security"; key: "Txt.Settings.Privacy"; onClicked: controller.OnPrivacyPolicyClicked() }

        SectionTitle { key: "Txt.Settings.Section.Account" }
        SwitchEntry {
            id: privateAccount
            objectName: "privateAccount"
            icon: "lock_outline"
            key: "Txt.Settings.Private"
            onSwitched: isOn => controller.OnPrivateAccountToggle(isOn)
        }
        Entry { id: recovery; objectName: "recovery"; icon: "history"; key: "Txt.Settings.Recovery"; onClicked: controller.OnRecoveryClicked() }
        Entry { objectName: "signOut"; icon: "exit_to_app"; key: "Txt.Settings.SignOut"; onClicked: controller.OnSignOut() }
        Entry {
            id: deleteAccount
            objectName: "deleteAccount"
            icon: "delete_forever"
            iconColor: Theme.danger
            label.color: Theme.danger
            key: "Txt.Settings.DeleteAccount"
            onClicked: controller.OnDeleteAccount()
        }

        Clickable {
            readonly property bool held: pressed

            objectName: "buildInfo"
            width: parent.width
            height: 100
            onHeldChanged: longPress.Play(held ? "Held" : "Idle")
            onClicked: controller.OnBuildInfoClick()

            Animator {
                id: longPress

                AnimState { name: "Idle" }
                AnimState { name: "Held"; duration: 1.5; Cue { onReached: controller.OnBuildInfoLongPress() } }
            }
            Label { id: buildInfo; anchors.fill: parent; align: Text.AlignHCenter; size: Theme.small; color: Theme.inkFaint }
        }
    }
}
