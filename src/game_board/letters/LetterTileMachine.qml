// Template: prefabs/board/LetterMachine
import QtQuick
import Tavlin

// The states of every LetterTile. Its layers: where it is, its colour, its gestures, its journeys.
AnimLayer {
    component Triggered: AnimState {
        property string trigger

        name: trigger
        when: trigger
    }

    component Place: Triggered {
        id: place

        property int mark: LetterFace.Plain
        property real size: 1
        property real tilt: 0

        tag: "FinishState"
        duration: 0.15

        Track { property: "mark"; keys: [[0, place.mark]] }
        Track { property: "scale"; keys: [[1, place.size, Easing.OutBack]] }
        Track { property: "rotation"; keys: [[1, place.tilt, Easing.OutCubic]] }
    }

    component Shade: Triggered {
        id: shade

        tag: "FinishState"

        Track { property: "shade"; keys: [[0, shade.trigger]] }
    }

    component Turn: Triggered {
        id: turn

        property string shade

        trigger: "ST_" + shade
        next: shade
        duration: 0.36

        Track { property: "flip"; keys: [[0.5, 0, Easing.InSine], [1, 1, Easing.OutSine]] }
        Track { property: "shade"; keys: [[0.5, turn.shade]] }
        WithExclusivityAnimationBehavior { freeTiming: 0.3 }
    }

    component Gesture: Triggered { next: "Still" }

    AnimState { name: "New"; tag: "FinishState" }
    Place { trigger: "Rack" }
    Place { trigger: "RecentlyOnRack"; duration: 0 }
    Place { trigger: "Board"; mark: LetterFace.Ringed }
    Place { trigger: "FixOnBoard"; duration: 0 }
    Place { trigger: "RecentlyFixOnBoard"; duration: 0; mark: LetterFace.Underlined }
    Place { trigger: "DragFromRack"; mark: LetterFace.Ringed; size: 1.08; tilt: 4 }
    Place { trigger: "DragFromBoard"; mark: LetterFace.Ringed; size: 1.08; tilt: 4 }

    AnimLayer {
        Shade { trigger: "Blue" }
        Shade { trigger: "Pink" }
        Shade { trigger: "Yellow" }
        Shade { trigger: "Green" }
        Turn { shade: "Blue" }
        Turn { shade: "Pink" }
        Turn { shade: "Yellow" }
        Turn { shade: "Green" }
    }

    AnimLayer {
        AnimState { name: "Still"; tag: "FinishState" }
        Gesture {
            trigger: "AddPoint"; duration: 0.36
            Track { property: "scale"; keys: [[0.4, 1.25, Easing.OutQuad], [1, 1, Easing.OutBack]] }
            WithExclusivityAnimationBehavior { freeTiming: 0.3 }
        }
        Gesture {
            trigger: "ValidateOnRack"; duration: 0.24
            Track { property: "opacity"; keys: [[0, 0], [0.4, 1]] }
            Track { property: "scale"; keys: [[0, 0.3], [1, 1, Easing.OutBack]] }
        }
        Gesture {
            trigger: "RackExit"; duration: 0.24
            Track { property: "opacity"; keys: [[0.5, 1], [1, 0]] }
            Track { property: "scale"; keys: [[1, 0.2, Easing.InBack]] }
            WithExclusivityAnimationBehavior { freeTiming: 0.2 }
        }
        Gesture {
            trigger: "BadWord"; duration: 0.4
            Track { property: "rotation"; keys: [[0.15, -14], [0.4, 12], [0.65, -9], [0.85, 5], [1, 0]] }
            WithExclusivityAnimationBehavior { freeTiming: 0.12 }
        }
    }

    AnimLayer {
        AnimState { name: "Still"; tag: "FinishState" }
        Gesture {
            trigger: "DragAndDrop"; duration: 0.36
            Track { property: "translationStep"; keys: [[0, 0], [1, 1, Easing.InOutCubic]] }
            WithExclusivityAnimationBehavior { freeTiming: 0.45 }
        }
        Gesture {
            trigger: "ReturnToRack"; duration: 0.25
            Track { property: "translationStep"; keys: [[0, 0], [1, 1, Easing.OutCubic]] }
            ReturnToRackAnimationBehavior {}
        }
        Gesture {
            trigger: "RackSwap"; duration: 0.18
            Track { property: "translationStep"; keys: [[0, 0], [1, 1, Easing.OutCubic]] }
        }
    }
}
