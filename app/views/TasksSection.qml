import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vantel

// The open to-do list: heading with the add control, the entry row, and the task rows, which
// are completed, deleted and reordered (by their drag handle) in place.
Rectangle {
    id: section

    readonly property bool isDark: ThemeNotifier.dark
    readonly property color mainColor: isDark ? "#F5F5F7" : "#111827"
    readonly property color mutedColor: isDark ? "#636366" : "#9CA3AF"
    readonly property color fieldFill: isDark ? "#2C2C2E" : "#F9FAFB"
    readonly property color fieldBorder: isDark ? "#3A3A3C" : "#F3F4F6"
    readonly property color accent: "#E53E3E"

    // Whether the entry row is open; not stored, so every start begins closed.
    property bool adding: false

    // A closed row gives the focus up: its hidden field would keep taking every key typed.
    onAddingChanged: {
        if (!adding)
            field.focus = false
    }

    function toggleEntry() {
        if (adding)
            adding = false
        else
            openEntry()
    }

    // The field keeps its text: reopening shows what was left in it.
    function openEntry() {
        adding = true
        field.forceActiveFocus()
    }

    // Return, Enter and "Add": the store trims and drops blank text; the row closes either way.
    function submit() {
        TasksNotifier.addTask(field.text)
        field.clear()
        adding = false
    }

    function cancel() {
        field.clear()
        adding = false
    }

    // The row being dragged, the gap it would drop into now, and how far the rows between
    // its old place and that gap step aside to show the gap.
    property int dragIndex: -1
    property int dragGap: -1
    property real dragExtent: 0

    // The gap (0 before the first row … count after the last) under a dragged row whose
    // middle is at `middleY` in the list's content.
    function gapAt(middleY) {
        if (middleY < 0)
            return 0
        const under = taskList.indexAt(0, middleY)
        const row = under < 0 ? null : taskList.itemAtIndex(under)
        if (row)
            return middleY < row.y + row.height / 2 ? under : under + 1
        return middleY < taskList.contentY ? 0 : taskList.count
    }

    function dragTo(index, middleY, extent) {
        dragIndex = index
        dragGap = gapAt(middleY)
        dragExtent = extent
    }

    // How far row `index` steps aside for the dragged row.
    function shiftFor(index) {
        if (dragIndex < 0 || index === dragIndex)
            return 0
        if (index > dragIndex && index < dragGap)
            return -dragExtent
        if (index >= dragGap && index < dragIndex)
            return dragExtent
        return 0
    }

    // Dropped: the final index is the gap, one less when the gap lies after the old place;
    // a drop in place calls nothing.
    function drop(oldIndex, middleY) {
        const gap = gapAt(middleY)
        dragIndex = -1
        const finalIndex = gap > oldIndex ? gap - 1 : gap
        if (finalIndex !== oldIndex)
            TasksNotifier.reorderTask(oldIndex, finalIndex)
    }

    color: isDark ? "#1C1C1E" : "#FFFFFF"
    implicitHeight: content.implicitHeight + 24

    ColumnLayout {
        id: content

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; leftMargin: 16; rightMargin: 16 }
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: "TASKS"
                color: section.mutedColor
                font { pixelSize: 11; bold: true; letterSpacing: 1.2 }
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            AddButton {
                objectName: "addButton"
                isDark: section.isDark
                ToolTip.text: `${text} (${newTaskKey.nativeText})`
                ToolTip.visible: hovered
                ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
                onClicked: section.toggleEntry()

                PanelShortcut {
                    id: newTaskKey

                    sequence: "N"
                    onActivated: section.openEntry()
                }
            }
        }

        // The entry row, opened and closed by height so its text stays while closed.
        Item {
            id: entryArea

            objectName: "entryArea"
            Layout.fillWidth: true
            Layout.preferredHeight: section.adding ? entryRow.implicitHeight : 0
            clip: true
            // Closed and done shrinking: out of the focus chain and the accessibility tree.
            visible: section.adding || height > 0

            Behavior on Layout.preferredHeight {
                NumberAnimation { duration: 200; easing.type: Easing.Linear }
            }

            RowLayout {
                id: entryRow

                width: parent.width
                spacing: 8

                TextField {
                    id: field

                    objectName: "entryField"
                    Layout.fillWidth: true
                    placeholderText: "New task…"
                    placeholderTextColor: section.mutedColor
                    color: section.mainColor
                    font.pixelSize: 13
                    leftPadding: 10
                    rightPadding: 10
                    background: Rectangle {
                        radius: 8
                        color: section.fieldFill
                        border { width: 1; color: field.activeFocus ? section.accent : section.fieldBorder }
                    }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: text
                    Accessible.description: placeholderText

                    onAccepted: section.submit()
                    // Escape going down, once: not its repeats, not its release.
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Escape && !event.isAutoRepeat) {
                            section.cancel()
                            event.accepted = true
                        }
                    }
                }

                Button {
                    id: addTaskButton

                    objectName: "submitButton"
                    text: "Add"
                    Accessible.role: Accessible.Button
                    Accessible.onPressAction: clicked()
                    implicitHeight: field.implicitHeight
                    leftPadding: 14
                    rightPadding: 14
                    background: Rectangle {
                        radius: 8
                        color: addTaskButton.down ? Qt.darker(section.accent, 1.1) : section.accent
                    }
                    contentItem: Text {
                        text: addTaskButton.text
                        color: "#FFFFFF"
                        font { pixelSize: 13; weight: Font.DemiBold }
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                    Accessible.name: text
                    onClicked: section.submit()
                }
            }
        }

        Text {
            objectName: "emptyText"
            visible: TasksNotifier.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            text: "No tasks yet"
            color: section.mutedColor
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ListView {
            id: taskList

            objectName: "taskList"
            visible: count > 0
            Layout.fillWidth: true
            // As tall as its rows, at most 150 px; beyond that it scrolls inside.
            Layout.preferredHeight: Math.min(contentHeight, 150)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            spacing: 2
            model: TasksNotifier.tasks

            delegate: TaskItem {
                width: taskList.width
                isDark: section.isDark
                onCompleteClicked: {
                    // Both stores change in this turn, so the task leaves the list and tops
                    // the history in the same frame.
                    HistoryNotifier.completeTask(task)
                    TasksNotifier.deleteTask(taskId)
                }
                onDeleteClicked: TasksNotifier.deleteTask(taskId)
                shift: section.shiftFor(index)
                onDragMoved: middleY => section.dragTo(index, middleY, height + taskList.spacing)
                onDropped: middleY => section.drop(index, middleY)
            }
        }
    }

    // The round add control: outline and plus in the outline and muted colours, both in the
    // accent while the pointer is over it.
    component AddButton: AbstractButton {
        id: control

        required property bool isDark
        readonly property color lineColor: hovered ? "#E53E3E" : (isDark ? "#48484A" : "#E5E7EB")
        readonly property color signColor: hovered ? "#E53E3E" : (isDark ? "#636366" : "#9CA3AF")

        text: "Add task"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: clicked()
        implicitWidth: 22
        implicitHeight: 22
        hoverEnabled: true
        Accessible.name: text

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        background: Rectangle {
            radius: width / 2
            color: "transparent"
            border { width: 1; color: control.lineColor }
        }
        contentItem: Item {
            Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; color: control.signColor }
            Rectangle { anchors.centerIn: parent; width: 1.5; height: 10; radius: 0.75; color: control.signColor }
        }
    }

    // The small cross of a task row: faint, stronger while the pointer is over the row, in the
    // accent while it is over the cross itself.
    component DeleteIcon: AbstractButton {
        id: control

        required property bool rowHovered
        required property bool isDark
        readonly property color crossColor: hovered ? "#E53E3E" : (isDark ? "#636366" : "#9CA3AF")

        text: "Delete task"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: clicked()
        implicitWidth: 20
        implicitHeight: 20
        hoverEnabled: true
        opacity: hovered ? 1.0 : rowHovered ? 0.7 : 0.4
        Accessible.name: text

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        contentItem: Item {
            Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; rotation: 45; antialiasing: true; color: control.crossColor }
            Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; rotation: -45; antialiasing: true; color: control.crossColor }
        }
    }

    // One task. The first row carries the marks of the task to do next: tint, accent bar,
    // accent ring and bold text. The handle at the trailing end drags the row at once.
    component TaskItem: Item {
        id: row

        required property int index
        required property string taskId
        required property string text
        required property taskRef task
        required property bool isDark

        readonly property bool isFirst: index === 0
        readonly property bool hovered: rowHover.hovered
        // Set by the list: how far this row steps aside while another one is dragged.
        property real shift: 0
        readonly property bool dragging: handleArea.pressed
        property real dragOffset: 0

        signal completeClicked()
        signal deleteClicked()
        // The handle was released; `middleY` is the row's middle in the list's content.
        signal dragMoved(real middleY)
        signal dropped(real middleY)

        implicitHeight: Math.max(36, label.implicitHeight + 16)
        // Above its neighbours while it follows the pointer.
        z: dragging ? 1 : 0

        HoverHandler { id: rowHover }

        // Everything the row draws; it alone moves during a drag, unchanged.
        Rectangle {
            id: body

            objectName: "rowBody"
            y: row.dragging ? row.dragOffset : row.shift
            width: row.width
            height: row.height
            radius: 6
            color: row.isFirst ? (row.isDark ? "#3A1A1A" : "#FFF5F5") : "transparent"

            Rectangle {
                objectName: "firstRowBar"
                visible: row.isFirst
                width: 3
                height: parent.height
                color: "#E53E3E"
            }

            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 4 }
                spacing: 10

                AbstractButton {
                    id: ring

                    objectName: "completeButton"
                    text: "Complete task"
                    Accessible.role: Accessible.Button
                    Accessible.onPressAction: clicked()
                    implicitWidth: 18
                    implicitHeight: 18
                    Accessible.name: text
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: Rectangle {
                        radius: width / 2
                        color: "transparent"
                        border { width: 1.5; color: row.isFirst ? "#E53E3E" : (row.isDark ? "#48484A" : "#E5E7EB") }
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
                    color: row.isDark ? "#F5F5F7" : "#111827"
                    font { pixelSize: 13; weight: row.isFirst ? 600 : 400 }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                DeleteIcon {
                    objectName: "deleteButton"
                    rowHovered: row.hovered
                    isDark: row.isDark
                    onClicked: row.deleteClicked()
                }

                // Three short lines: the drag handle.
                Item {
                    id: handle

                    objectName: "dragHandle"
                    implicitWidth: 20
                    implicitHeight: 20
                    Accessible.role: Accessible.Grip
                    Accessible.name: "Reorder task"

                    Column {
                        anchors.centerIn: parent
                        spacing: 2.5
                        Repeater {
                            model: 3
                            Rectangle { width: 12; height: 1.5; radius: 0.75; color: row.isDark ? "#636366" : "#9CA3AF" }
                        }
                    }

                    MouseArea {
                        id: handleArea

                        property real grabY: 0

                        anchors.fill: parent
                        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        // The list must not take the gesture over for scrolling.
                        preventStealing: true
                        onPressed: mouse => grabY = mapToItem(row, mouse.x, mouse.y).y
                        onPositionChanged: mouse => {
                            row.dragOffset = mapToItem(row, mouse.x, mouse.y).y - grabY
                            row.dragMoved(row.y + row.dragOffset + row.height / 2)
                        }
                        onReleased: {
                            const middleY = row.y + row.dragOffset + row.height / 2
                            row.dragOffset = 0
                            row.dropped(middleY)
                        }
                        onCanceled: {
                            row.dragOffset = 0
                            row.dropped(row.y + row.height / 2)
                        }
                    }
                }
            }
        }
    }
}
