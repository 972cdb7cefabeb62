import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantel

// The open to-do list: heading with the add control, the entry row, and the task rows, which
// are completed, deleted and reordered in place: dragged by their handle, the list scrolling
// while a row is held near its edge, or moved one place from the keyboard or a screen reader.
Rectangle {
    id: section

    readonly property themeColours colours: look.colours

    // Whether the entry row is open; not stored, so every start begins closed.
    property bool adding: false

    // `reason`: how the entry row is closed, which the add control's focus ring follows.
    function toggleEntry(reason) {
        if (adding)
            closeEntry(reason)
        else
            openEntry()
    }

    // The field keeps its text: reopening shows what was left in it.
    function openEntry() {
        adding = true
        field.forceActiveFocus()
    }

    // Return, Enter and "Add": the store trims and drops blank text; the row closes either way.
    function submit(reason) {
        TasksNotifier.addTask(field.text)
        field.clear()
        closeEntry(reason)
    }

    // Escape.
    function cancel() {
        field.clear()
        closeEntry(Qt.ShortcutFocusReason)
    }

    // The focus the closing row held goes back to the add control, ready for the next task: the
    // hidden field would keep taking every key typed. It shows its focus ring only where the row
    // was closed from the keyboard (Escape, or a button reached by Tab), not by a click or by
    // Return at the end of the typing.
    function closeEntry(reason) {
        if (field.activeFocus || addTaskButton.activeFocus)
            addButton.forceActiveFocus(reason)
        adding = false
    }

    // A button pressed from the keyboard holds the focus Tab gave it; a clicked one has none.
    function pressReason(button) {
        return button.visualFocus ? Qt.TabFocusReason : Qt.MouseFocusReason
    }

    // The row being dragged, where the pointer holds it (from the row's top), and the pointer
    // in the list's own coordinates. The gap follows the pointer through the list's content, so
    // it moves on while the list scrolls under a pointer that stands still.
    property int dragIndex: -1
    property real grabY: 0
    property real dragHeight: 0
    property real pointerY: 0
    readonly property real pointerContentY: pointerY + taskList.contentY
    readonly property int dragGap: dragIndex < 0 ? -1 : gapAt(pointerContentY)
    // The dragged row's top in the content: under the pointer, but inside the list's window so
    // it stays in sight.
    readonly property real dragTop: Math.max(taskList.contentY,
                                             Math.min(pointerContentY - grabY,
                                                      taskList.contentY + taskList.height - dragHeight))

    // The held task, drawn by the list at `dragTop` while its own row may scroll out of sight
    // and be let go by the view.
    property taskRef heldTask
    property string heldText

    // The gap (0 before the first row … count after the last) at `contentY` in the list's
    // content: the number of rows whose middle lies above it, so the spacing between two rows
    // is the gap between them. Only the rows near the list's window are built: beyond them the
    // gap stops at the last one built, and the edge scroll brings the next ones.
    function gapAt(contentY) {
        const middle = taskList.contentY + taskList.height / 2
        let gap = Math.max(taskList.indexAt(0, middle), taskList.indexAt(0, middle + taskList.spacing))
        if (gap < 0)
            return contentY < middle ? 0 : taskList.count
        const middleOf = i => {
            const row = taskList.itemAtIndex(i)
            return row ? row.y + row.height / 2 : NaN
        }
        while (gap > 0 && contentY < middleOf(gap - 1))
            --gap
        while (gap < taskList.count && contentY >= middleOf(gap))
            ++gap
        return gap
    }

    // Where row `index` draws itself from its place, stepping aside to show the gap.
    function offsetFor(index) {
        if (dragIndex < 0 || index === dragIndex)
            return 0
        const extent = dragHeight + taskList.spacing
        if (index > dragIndex && index < dragGap)
            return -extent
        if (index >= dragGap && index < dragIndex)
            return extent
        return 0
    }

    function startDrag(row, rowY) {
        grabY = rowY
        dragHeight = row.height
        pointerY = row.y + rowY - taskList.contentY
        heldTask = row.task
        heldText = row.text
        dragIndex = row.index
    }

    // Dropped: the final index is the gap, one less when the gap lies after the old place;
    // a drop in place calls nothing.
    function drop() {
        const from = dragIndex
        const gap = dragGap
        dragIndex = -1
        const finalIndex = gap > from ? gap - 1 : gap
        if (finalIndex !== from)
            TasksNotifier.reorderTask(from, finalIndex)
    }

    // Alt+Up, Alt+Down and the handle's accessible actions: one place, stored like a drop.
    function move(index, step) {
        const target = index + step
        if (dragIndex >= 0 || target < 0 || target >= taskList.count)
            return
        TasksNotifier.reorderTask(index, target)
        reveal(target)
    }

    function complete(index, task, focused) {
        // Both stores change in this turn, so the task leaves the list and tops the history in
        // the same frame.
        HistoryNotifier.completeTask(task)
        TasksNotifier.deleteTask(task.id)
        if (focused)
            focusRowAt(index, 0)
    }

    function remove(index, taskId, focused) {
        TasksNotifier.deleteTask(taskId)
        if (focused)
            focusRowAt(index, 1)
    }

    // A task completed or deleted from the keyboard hands the focus to the same control of
    // the row that takes its place (the last row, or the add control once none is left).
    function focusRowAt(index, control) {
        taskList.forceLayout()
        const row = taskList.itemAtIndex(Math.min(index, taskList.count - 1)) as TaskRow
        if (row)
            row.focusControl(control)
        else
            addButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // Up and Down one row, Page Up and Page Down a list's height of rows, Home and End to the
    // ends: the focus goes to the same control there, the row scrolled into sight.
    function focusByKey(index, control, key) {
        const page = Math.max(1, Math.floor(taskList.height / (taskList.itemAtIndex(index).height + taskList.spacing)))
        const steps = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page,
                        [Qt.Key_Home]: -index, [Qt.Key_End]: taskList.count }
        const target = Math.max(0, Math.min(taskList.count - 1, index + steps[key]))
        reveal(target)
        focusRowAt(target, control)
    }

    // Scrolls the list just enough to show row `index` whole.
    function reveal(index) {
        taskList.positionViewAtIndex(index, ListView.Contain)
    }

    // Scrolling while a row is held near the list's top or bottom edge: up to `edgeSpeed`
    // pixels a second, faster the nearer the pointer is to the edge, at full speed beyond it.
    readonly property real edgeBand: 32
    readonly property real edgeSpeed: 600
    readonly property real scrollSpeed: {
        if (dragIndex < 0)
            return 0
        if (pointerY < edgeBand && taskList.contentY > 0)
            return -edgeSpeed * Math.min(1, (edgeBand - pointerY) / edgeBand)
        const fromBottom = taskList.height - pointerY
        if (fromBottom < edgeBand && taskList.contentY < taskList.contentHeight - taskList.height)
            return edgeSpeed * Math.min(1, (edgeBand - fromBottom) / edgeBand)
        return 0
    }

    function scrollFor(seconds) {
        const bottom = taskList.contentHeight - taskList.height
        taskList.contentY = Math.max(0, Math.min(bottom, taskList.contentY + scrollSpeed * seconds))
    }

    Timer {
        id: edgeScroll

        objectName: "edgeScroll"
        interval: 16
        repeat: true
        running: section.scrollSpeed !== 0
        onTriggered: section.scrollFor(interval / 1000)
    }

    color: colours.surface
    implicitHeight: content.implicitHeight + 24

    ThemePalette { id: look }

    ColumnLayout {
        id: content

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; leftMargin: 16; rightMargin: 16 }
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Text {
                //: The heading of the task list, in capitals where the language has them.
                text: qsTr("TASKS")
                color: section.colours.muted
                font { pixelSize: 11; bold: true; letterSpacing: 1.2 }
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            AddButton {
                id: addButton

                objectName: "addButton"
                colours: section.colours
                onClicked: section.toggleEntry(section.pressReason(addButton))

                PanelToolTip {
                    //: A tooltip and the key that does the same: "Start (Space)".
                    text: qsTr("%1 (%2)").arg(addButton.text).arg(newTaskKey.nativeText)
                    visible: addButton.hovered
                }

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

                T.TextField {
                    id: field

                    objectName: "entryField"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding
                    placeholderText: qsTr("New task…")
                    placeholderTextColor: section.colours.muted
                    color: section.colours.text
                    selectionColor: palette.highlight
                    selectedTextColor: palette.highlightedText
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: 13
                    padding: 6
                    leftPadding: 10
                    rightPadding: 10

                    Text {
                        id: placeholder

                        x: field.leftPadding
                        y: field.topPadding
                        width: field.width - field.leftPadding - field.rightPadding
                        height: field.height - field.topPadding - field.bottomPadding
                        text: field.placeholderText
                        textFormat: Text.PlainText
                        font: field.font
                        color: field.placeholderTextColor
                        verticalAlignment: field.verticalAlignment
                        elide: Text.ElideRight
                        visible: !field.length && !field.preeditText
                        Accessible.ignored: true
                    }

                    background: Rectangle {
                        radius: 8
                        color: section.colours.fieldFill
                        border { width: 1; color: field.activeFocus ? section.colours.accent : section.colours.fieldBorder }
                    }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: text
                    Accessible.description: placeholderText

                    onAccepted: section.submit(Qt.OtherFocusReason)
                    // Escape going down, once: not its repeats, not its release.
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Escape && !event.isAutoRepeat) {
                            section.cancel()
                            event.accepted = true
                        }
                    }
                }

                T.Button {
                    id: addTaskButton

                    objectName: "submitButton"
                    // Reached by Tab; a click leaves the focus where it was.
                    focusPolicy: Qt.TabFocus
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    //: Adds the typed task to the list.
                    text: qsTr("Add")
                    Accessible.role: Accessible.Button
                    Accessible.onPressAction: clicked()
                    implicitHeight: field.implicitHeight
                    padding: 6
                    leftPadding: 14
                    rightPadding: 14
                    background: Rectangle {
                        radius: 8
                        color: addTaskButton.down ? Qt.darker(section.colours.accent, 1.1) : section.colours.accent
                    }
                    contentItem: Text {
                        text: addTaskButton.text
                        color: section.colours.onAccent
                        font { pixelSize: 13; weight: Font.DemiBold }
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                    Accessible.name: text
                    onClicked: section.submit(section.pressReason(addTaskButton))

                    FocusFrame { radius: 10; visible: addTaskButton.visualFocus }
                }
            }
        }

        Text {
            objectName: "emptyText"
            visible: TasksNotifier.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            text: qsTr("No tasks yet")
            color: section.colours.muted
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // Only the rows in the list's window and a margin around it are built, however long the
        // list; the held row's drag belongs to the list, so it goes on when that row is let go.
        ListView {
            id: taskList

            objectName: "taskList"
            visible: count > 0
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Tasks")
            Layout.fillWidth: true
            // As tall as its rows, at most 150 px; beyond that it scrolls inside.
            Layout.preferredHeight: Math.min(contentHeight, 150)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            spacing: 2
            // Rows built beyond the window at once (clipped: not drawn), for Tab, the drop gap
            // and the edge scroll; a cache buffer would build them only later.
            displayMarginBeginning: 320
            displayMarginEnd: 320
            // No current row: the view would give it the focus, away from the control that has it.
            currentIndex: -1
            keyNavigationEnabled: false
            model: TasksNotifier.tasks

            T.ScrollBar.vertical: PanelScrollBar {
                objectName: "taskScrollBar"
                colours: section.colours
                Accessible.name: qsTr("Tasks")
            }

            delegate: TaskRow {
                width: taskList.width
                colours: section.colours
                offset: section.offsetFor(index)
                // The list draws the held task itself, above the rows.
                opacity: index === section.dragIndex ? 0 : 1
                onCompleteClicked: section.complete(index, task, holdsFocus)
                onDeleteClicked: section.remove(index, taskId, holdsFocus)
                onMoveRequested: step => section.move(index, step)
                onFocusKeyPressed: key => section.focusByKey(index, focusedControl, key)
                // Tab brings the row into the list's window.
                onFocusEntered: section.reveal(index)
                onIndexChanged: Qt.callLater(ListOrder.restack, taskList.contentItem)
                Component.onCompleted: Qt.callLater(ListOrder.restack, taskList.contentItem)
            }

            Loader {
                objectName: "heldRow"
                active: section.dragIndex >= 0
                y: section.dragTop
                z: 1
                width: taskList.width
                sourceComponent: TaskRow {
                    index: section.dragIndex
                    taskId: section.heldTask.id
                    text: section.heldText
                    task: section.heldTask
                    colours: section.colours
                    enabled: false
                }
            }

            // Over the list's window, not its content: takes a press on a row's handle, and only
            // there; every other press goes on to the rows and the list below.
            MouseArea {
                parent: taskList
                anchors.fill: parent
                // Above the scroll bar too, which a handle's end reaches under.
                z: 1
                preventStealing: true
                onPressed: mouse => {
                    const row = taskList.itemAt(mouse.x + taskList.contentX, mouse.y + taskList.contentY) as TaskRow
                    const onRow = row ? mapToItem(row, mouse.x, mouse.y) : Qt.point(0, 0)
                    if (!row || !row.onHandle(onRow)) {
                        mouse.accepted = false
                        return
                    }
                    section.startDrag(row, onRow.y)
                }
                onPositionChanged: mouse => section.pointerY = mouse.y
                onReleased: section.drop()
                onCanceled: section.dragIndex = -1
            }
        }
    }

    // The round add control: outline and plus in the outline and muted colours, both in the
    // accent while the pointer is over it.
    component AddButton: T.AbstractButton {
        id: control

        required property themeColours colours
        readonly property color lineColor: hovered ? colours.accent : colours.outline
        readonly property color signColor: hovered ? colours.accent : colours.muted

        text: qsTr("Add task")
        Accessible.role: Accessible.Button
        Accessible.onPressAction: clicked()
        implicitWidth: 22
        implicitHeight: 22
        hoverEnabled: true
        Accessible.name: text
        // Reached by Tab; a click leaves the focus where it was.
        focusPolicy: Qt.TabFocus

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

        FocusFrame { radius: width / 2 + 3; visible: control.visualFocus }
    }
}
