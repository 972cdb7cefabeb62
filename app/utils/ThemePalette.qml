import QtQuick
import Vantel

// The named colours of the look in force. On a theme change every colour runs from the old
// look to the new one together, in 200 ms; a palette made afterwards starts in the new look.
QtObject {
    // 0 for the light look, 1 for the dark one.
    property real darkness: ThemeNotifier.dark ? 1 : 0
    readonly property themeColours colours: Theme.blend(darkness)

    Behavior on darkness {
        NumberAnimation { duration: 200 }
    }
}
