import QtQuick
import Tavlin

// A tile in play. There can be ninety, so it is one item, and its states are shared.
LetterFace {
    property alias translationStep: anim.translationStep

    family: Theme.font
    lightInk: Theme.light
    darkInk: Theme.ink

    Animator { machine: "prefabs/board/LetterMachine" }
    LetterAnim { id: anim }
    LetterObject {}
    LetterBuilder {}
    LetterState {}
    LetterDragHandler {}
}
