import QtQuick

// A key of the panel's own. It acts wherever the focus is in the panel's window, except in a
// text field, which takes every key typed into it. An item rather than a bare Shortcut, so that
// it sees which item holds the focus.
Item {
    id: key

    required property string sequence
    // Off, the key goes to the focused item as any other key does.
    property bool active: true
    // The key as the desktop writes it ("Space", "Ctrl+D", "Esc"), for tooltips.
    readonly property string nativeText: shortcut.nativeText
    readonly property Item focusItem: Window.activeFocusItem

    signal activated()

    Shortcut {
        id: shortcut

        sequence: key.sequence
        enabled: key.active && !(key.focusItem instanceof TextInput || key.focusItem instanceof TextEdit)
        // Held down, a key acts once: a held Space would start and pause over and over.
        autoRepeat: false
        onActivated: key.activated()
    }
}
