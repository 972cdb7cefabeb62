import QtQuick
import Vantel

// The accent outline around a control that has the keyboard focus: put inside the control,
// shown while the focus came from the keyboard.
Rectangle {
    // On an accent-coloured ground the accent outline would vanish.
    property color lineColor: look.colours.accent

    anchors { fill: parent; margins: -3 }
    radius: 5
    color: "transparent"
    border { width: 1; color: lineColor }

    ThemePalette { id: look }
}
