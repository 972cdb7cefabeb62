import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantel

// One task. The first row carries the marks of the task to do next: tint, accent bar, accent
// ring and bold text. The handle at the trailing end drags the row at once (the list takes the
// press there); with any of the row's controls focused, Alt+Up and Alt+Down move the task one
// place, and Up, Down, Page Up, Page Down, Home and End take the focus to the same control of
// another row.
Item {
    id: row

    required property int index
    required property string taskId
    required property string text
    required property taskRef task
    required property themeColours colours

    readonly property bool isFirst: index === 0
    readonly property bool hovered: rowHover.hovered
    readonly property bool holdsFocus: ring.activeFocus || cross.activeFocus || handle.activeFocus
    // Which of the row's controls has the focus: 0 complete, 1 delete, 2 the handle.
    readonly property int focusedControl: cross.activeFocus ? 1 : handle.activeFocus ? 2 : 0
    // Set by the list: where the row draws itself from its place, following the pointer while
    // it is dragged, or stepping aside to show the gap while another row is.
    property real offset: 0

    // One of the row's controls took the keyboard focus.
    signal focusEntered()
    signal completeClicked()
    signal deleteClicked()
    // One place up (-1) or down (+1).
    signal moveRequested(int step)
    // The focus asked to go to another row by Up, Down, Page Up, Page Down, Home or End.
    signal focusKeyPressed(int key)

    implicitHeight: Math.max(36, label.implicitHeight + 16)

    onHoldsFocusChanged: if (holdsFocus) row.focusEntered()

    // Whether `point`, in the row's coordinates, lies on the drag handle.
    function onHandle(point) {
        return handle.contains(row.mapToItem(handle, point.x, point.y))
    }

    // Gives the keyboard focus to one of the row's controls, numbered as `focusedControl`.
    function focusControl(control) {
        [ring, cross, handle][control].forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onPressed: event => {
        const vertical = event.key === Qt.Key_Up || event.key === Qt.Key_Down
        if ((event.modifiers & Qt.AltModifier) && vertical) {
            row.moveRequested(event.key === Qt.Key_Up ? -1 : 1)
            event.accepted = true
        } else if (event.modifiers === Qt.NoModifier && (vertical || [Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Home, Qt.Key_End].includes(event.key))) {
            row.focusKeyPressed(event.key)
            event.accepted = true
        }
    }

    HoverHandler { id: rowHover }

    // Everything the row draws; it alone moves during a drag, unchanged.
    Rectangle {
        id: body

        objectName: "rowBody"
        y: row.offset
        width: row.width
        height: row.height
        radius: 6
        color: row.isFirst ? row.colours.firstTaskTint : "transparent"

        Rectangle {
            objectName: "firstRowBar"
            visible: row.isFirst
            width: 3
            height: parent.height
            color: row.colours.accent
        }

        RowLayout {
            anchors { fill: parent; leftMargin: 12; rightMargin: 4 }
            spacing: 10

            RowButton {
                id: ring

                objectName: "completeButton"
                text: qsTr("Complete task")
                implicitWidth: 18
                implicitHeight: 18
                background: Rectangle {
                    radius: width / 2
                    color: "transparent"
                    border { width: 1.5; color: row.isFirst ? row.colours.accent : row.colours.outline }
                }
                onClicked: row.completeClicked()
            }

            Text {
                id: label

                objectName: "taskText"
                Layout.fillWidth: true
                text: row.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: row.colours.text
                font { pixelSize: 13; weight: row.isFirst ? 600 : 400 }
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // The small cross: faint, stronger while the pointer is over the row, in the
            // accent while it is over the cross itself.
            RowButton {
                id: cross

                objectName: "deleteButton"
                readonly property color crossColor: hovered ? row.colours.accent : row.colours.muted

                text: qsTr("Delete task")
                implicitWidth: 20
                implicitHeight: 20
                hoverEnabled: true
                opacity: hovered || visualFocus ? 1.0 : row.hovered ? 0.7 : 0.4
                contentItem: Item {
                    Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; rotation: 45; antialiasing: true; color: cross.crossColor }
                    Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; rotation: -45; antialiasing: true; color: cross.crossColor }
                }
                onClicked: row.deleteClicked()
            }

            // Three short lines: the drag handle, which also moves the task for assistive
            // technology.
            T.Control {
                id: handle

                objectName: "dragHandle"
                implicitWidth: 20
                implicitHeight: 20
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.Grip
                Accessible.name: qsTr("Reorder task")
                Accessible.description: row.text
                AccessibleActions.names: ["Move up", "Move down"]
                AccessibleActions.onTriggered: name => row.moveRequested(name === "Move up" ? -1 : 1)

                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 2.5
                        Repeater {
                            model: 3
                            Rectangle { width: 12; height: 1.5; radius: 0.75; color: row.colours.muted }
                        }
                    }
                }

                FocusFrame { visible: handle.visualFocus }

                HoverHandler { cursorShape: Qt.OpenHandCursor }
            }
        }
    }

    // A control of the row: announced with its task's text, pressed by Space or Return.
    component RowButton: T.AbstractButton {
        id: button

        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.description: row.text
        Accessible.onPressAction: clicked()
        // Reached by Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        FocusFrame { visible: button.visualFocus }
    }
}
