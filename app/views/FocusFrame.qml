import QtQuick
import Vantel

// The accent outline around a control that has the keyboard focus: put inside the control,
// shown while the focus came from the keyboard. Nothing of it is built until it first shows:
// every row of a list holds a few of them.
Loader {
    id: frame

    property real radius: 5
    // On an accent-coloured ground the accent outline would vanish: give another colour there.
    property color lineColor: "transparent"

    anchors { fill: parent; margins: -3 }
    active: visible

    sourceComponent: Rectangle {
        radius: frame.radius
        color: "transparent"
        border { width: 1; color: frame.lineColor.a > 0 ? frame.lineColor : look.colours.accent }

        ThemePalette { id: look }
    }
}
