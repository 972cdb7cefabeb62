import QtQuick

// Not built yet: takes no space.
Item {
    signal hide()

    implicitHeight: 48
}
