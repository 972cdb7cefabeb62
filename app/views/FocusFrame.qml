import QtQuick

// The accent outline around a control that has the keyboard focus: put inside the control,
// shown while the focus came from the keyboard.
Rectangle {
    anchors { fill: parent; margins: -3 }
    radius: 5
    color: "transparent"
    border { width: 1; color: "#E53E3E" }
}
