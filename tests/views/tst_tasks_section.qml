import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "TasksSection"
    when: windowShown
    // TestCase hides itself; the views under test must be on screen to take the pointer.
    visible: true
    width: 360
    height: 700

    readonly property int taskIdRole: Qt.UserRole + 1
    readonly property int textRole: Qt.UserRole + 2

    SignalSpy {
        id: taskChanges
        target: TasksNotifier
        signalName: "stateChanged"
    }

    Component {
        id: sectionComponent
        TasksSection { width: 360 }
    }

    Component {
        id: panelColumn
        Column {
            property alias tasks: tasksSection
            property alias history: historySection
            width: 360
            TasksSection { id: tasksSection; width: 360 }
            HistorySection { id: historySection; width: 360 }
        }
    }

    // The store's list, top first, as the model gives it to the rows.
    function storedTexts() {
        const model = TasksNotifier.tasks
        const result = []
        for (let i = 0; i < model.rowCount(); ++i)
            result.push(model.data(model.index(i, 0), textRole))
        return result
    }

    function init() {
        const model = TasksNotifier.tasks
        while (model.rowCount() > 0)
            TasksNotifier.deleteTask(model.data(model.index(0, 0), taskIdRole))
        HistoryNotifier.clearHistory()
        testPlatform.clearCalls()
    }

    // Adds in order, the clock one microsecond on each time, as it is between two real adds.
    function addTasks(texts) {
        for (const text of texts) {
            testPlatform.advanceClock(0.001)
            TasksNotifier.addTask(text)
        }
    }

    function openEntry(section) {
        mouseClick(findChild(section, "addButton"))
        const area = findChild(section, "entryArea")
        tryCompare(area, "height", area.children[0].implicitHeight)
    }

    // Row `index` where it is drawn: the rows laid out and the list given its height.
    function rowAt(section, index) {
        const rows = findChild(section, "taskRows")
        rows.parent.forceLayout()
        waitForItemPolished(findChild(section, "taskList").parent)
        return rows.itemAt(index)
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    function test_submitAddsTrimmedTextAndCloses_data() {
        return [
            { tag: "Return", typed: "  Buy milk ", viaButton: false, expected: ["Buy milk", "Old"] },
            { tag: "Add button", typed: " Call Ann", viaButton: true, expected: ["Call Ann", "Old"] },
            { tag: "blank with Return", typed: "   ", viaButton: false, expected: ["Old"] },
            { tag: "empty with Add button", typed: "", viaButton: true, expected: ["Old"] },
        ]
    }

    function test_submitAddsTrimmedTextAndCloses(data) {
        addTasks(["Old"])
        const section = createTemporaryObject(sectionComponent, testCase)
        const field = findChild(section, "entryField")
        openEntry(section)
        verify(section.adding)
        verify(field.activeFocus)
        typeText(data.typed)
        testPlatform.clearCalls()

        if (data.viaButton)
            mouseClick(findChild(section, "submitButton"))
        else
            keyClick(Qt.Key_Return)

        compare(storedTexts(), data.expected)
        compare(field.text, "")
        compare(section.adding, false)
        tryCompare(findChild(section, "entryArea"), "height", 0)
        // Ready for the next task from the keyboard.
        verify(findChild(section, "addButton").activeFocus)
        if (data.expected.length === 2) {
            tryVerify(() => testPlatform.preference("vantel-tasks").startsWith('[{"id":"'))
            verify(testPlatform.preference("vantel-tasks").includes('"text":"' + data.expected[0] + '"'))
        } else {
            compare(testPlatform.calls("preferences"), [])
        }
    }

    function test_escapeDownClearsAndCloses() {
        const section = createTemporaryObject(sectionComponent, testCase)
        const field = findChild(section, "entryField")
        mouseClick(findChild(section, "addButton"))
        typeText("half")

        keyRelease(Qt.Key_Escape)
        verify(section.adding)
        compare(field.text, "half")

        keyPress(Qt.Key_Escape)
        compare(section.adding, false)
        compare(field.text, "")
        keyRelease(Qt.Key_Escape)
        compare(storedTexts(), [])
    }

    // The add control takes the focus back however the row closes, but shows its ring only after
    // a close from the keyboard.
    function test_addControlRingsOnlyAfterAKeyboardClose_data() {
        return [
            { tag: "Return", close: () => keyClick(Qt.Key_Return), ring: false },
            { tag: "Add clicked", close: section => mouseClick(findChild(section, "submitButton")), ring: false },
            { tag: "+ clicked", close: section => mouseClick(findChild(section, "addButton")), ring: false },
            { tag: "Escape", close: () => keyClick(Qt.Key_Escape), ring: true },
            { tag: "Tab to Add, Space", ring: true, close: section => {
                keyClick(Qt.Key_Tab)
                verify(findChild(section, "submitButton").activeFocus)
                keyClick(Qt.Key_Space)
            } },
        ]
    }

    function test_addControlRingsOnlyAfterAKeyboardClose(data) {
        const section = createTemporaryObject(sectionComponent, testCase)
        const addButton = findChild(section, "addButton")
        openEntry(section)
        typeText("Tea")
        data.close(section)
        compare(section.adding, false)
        verify(addButton.activeFocus)
        compare(addButton.visualFocus, data.ring)
    }

    function test_addControlFlipsTheRowAndKeepsTheText() {
        const section = createTemporaryObject(sectionComponent, testCase)
        const field = findChild(section, "entryField")
        const addButton = findChild(section, "addButton")
        mouseClick(addButton)
        typeText("draft")

        // Clicking elsewhere in the section leaves the row open.
        mouseClick(section, 20, 12)
        verify(section.adding)

        mouseClick(addButton)
        compare(section.adding, false)
        tryCompare(findChild(section, "entryArea"), "visible", false)
        mouseClick(addButton)
        verify(section.adding)
        compare(field.text, "draft")
        verify(field.activeFocus)
        compare(storedTexts(), [])
    }

    function test_firstRowMarksFollowTheFirstTask_data() {
        return [
            { tag: "light", dark: false, tint: "#fff5f5", ring: "#e5e7eb" },
            { tag: "dark", dark: true, tint: "#3a1a1a", ring: "#48484a" },
        ]
    }

    function test_firstRowMarksFollowTheFirstTask(data) {
        if (ThemeNotifier.dark !== data.dark)
            ThemeNotifier.toggleTheme()
        addTasks(["Second", "First"])
        const section = createTemporaryObject(sectionComponent, testCase)
        const marks = row => ({
            tint: String(findChild(row, "rowBody").color),
            bar: findChild(row, "firstRowBar").visible,
            weight: findChild(row, "taskText").font.weight,
            ring: String(findChild(row, "completeButton").background.border.color),
        })
        const first = { tint: data.tint, bar: true, weight: 600, ring: "#e53e3e" }
        compare(marks(rowAt(section, 0)), first)
        compare(marks(rowAt(section, 1)), { tint: "#00000000", bar: false, weight: 400, ring: data.ring })

        mouseClick(findChild(rowAt(section, 0), "deleteButton"))
        compare(storedTexts(), ["Second"])
        compare(marks(rowAt(section, 0)), first)
        if (ThemeNotifier.dark)
            ThemeNotifier.toggleTheme()
    }

    function test_deleteIconHoverStates() {
        addTasks(["Only"])
        const section = createTemporaryObject(sectionComponent, testCase)
        const row = rowAt(section, 0)
        const cross = findChild(row, "deleteButton")
        mouseMove(section, 5, 5)
        compare(cross.opacity, 0.4)
        mouseMove(row, 60, row.height / 2)
        tryCompare(cross, "opacity", 0.7)
        mouseMove(cross, cross.width / 2, cross.height / 2)
        tryCompare(cross, "opacity", 1.0)
        compare(String(cross.crossColor), "#e53e3e")
    }

    function test_completingMovesTheTaskToTheHistoryInOneTurn() {
        addTasks(["Older", "Done"])
        const both = createTemporaryObject(panelColumn, testCase)
        const doneId = TasksNotifier.tasks.data(TasksNotifier.tasks.index(0, 0), taskIdRole)

        mouseClick(findChild(rowAt(both.tasks, 0), "completeButton"))

        // No waiting: both stores changed before the click returned.
        compare(storedTexts(), ["Older"])
        compare(HistoryNotifier.count, 1)
        const history = HistoryNotifier.items
        compare(history.data(history.index(0, 0), Qt.UserRole + 1), doneId)
        compare(history.data(history.index(0, 0), Qt.UserRole + 2), "Done")
        compare(findChild(both.history, "countText").text, "1")
        tryVerify(() => testPlatform.preference("vantel-history").includes('"text":"Done"'))
    }

    // The pointer's place in the list's content, for each part of a row or of the list.
    function contentPoint(list, at, row, spacing) {
        const top = row ? row.y : 0
        switch (at) {
        case "top": return top + 1
        case "middle": return top + row.height / 2
        case "bottom": return top + row.height - 1
        case "spacing": return top + row.height + spacing / 2
        case "above": return -4
        case "below": return list.contentHeight + 4
        }
    }

    function test_dropPoints_data() {
        // Rows top first: F, E, D, C, B, A; the row held is D (index 2). A point exactly at a
        // row's middle lies past it. "scrolled": the list shows its middle rows (B and F out of
        // sight), and points beyond its window hold the scroll still.
        const rows = []
        for (const scrolled of [false, true]) {
            const tag = scrolled ? "scrolled, " : ""
            rows.push(
                { tag: tag + "above the first row", scrolled, at: "above", expected: ["D", "F", "E", "C", "B", "A"] },
                { tag: tag + "first row's top", scrolled, row: 0, at: "top", expected: ["D", "F", "E", "C", "B", "A"] },
                { tag: tag + "first row's middle", scrolled, row: 0, at: "middle", expected: ["F", "D", "E", "C", "B", "A"] },
                { tag: tag + "first row's bottom", scrolled, row: 0, at: "bottom", expected: ["F", "D", "E", "C", "B", "A"] },
                { tag: tag + "spacing under the first row", scrolled, row: 0, at: "spacing", expected: ["F", "D", "E", "C", "B", "A"] },
                { tag: tag + "second row's top", scrolled, row: 1, at: "top", expected: ["F", "D", "E", "C", "B", "A"] },
                { tag: tag + "spacing under the second row", scrolled, row: 1, at: "spacing", expected: ["F", "E", "D", "C", "B", "A"] },
                { tag: tag + "own row's middle", scrolled, row: 2, at: "middle", expected: ["F", "E", "D", "C", "B", "A"] },
                { tag: tag + "spacing under its own row", scrolled, row: 2, at: "spacing", expected: ["F", "E", "D", "C", "B", "A"] },
                { tag: tag + "fourth row's top", scrolled, row: 3, at: "top", expected: ["F", "E", "D", "C", "B", "A"] },
                { tag: tag + "fourth row's middle", scrolled, row: 3, at: "middle", expected: ["F", "E", "C", "D", "B", "A"] },
                { tag: tag + "spacing under the fourth row", scrolled, row: 3, at: "spacing", expected: ["F", "E", "C", "D", "B", "A"] },
                { tag: tag + "fifth row's bottom", scrolled, row: 4, at: "bottom", expected: ["F", "E", "C", "B", "D", "A"] },
                { tag: tag + "last row's top", scrolled, row: 5, at: "top", expected: ["F", "E", "C", "B", "D", "A"] },
                { tag: tag + "last row's bottom", scrolled, row: 5, at: "bottom", expected: ["F", "E", "C", "B", "A", "D"] },
                { tag: tag + "below the last row", scrolled, at: "below", expected: ["F", "E", "C", "B", "A", "D"] })
        }
        return rows
    }

    // Holds row D by its handle, moves the pointer to the point and lets go. Meanwhile the
    // other rows stand where the drop will put them, and the held row stays in sight.
    function test_dropPoints(data) {
        addTasks(["A", "B", "C", "D", "E", "F"])
        // Low enough in the window for the pointer to go above the list.
        const section = createTemporaryObject(sectionComponent, testCase, { y: 100 })
        const list = findChild(section, "taskList")
        // The test moves the scroll itself, not the clock.
        findChild(section, "edgeScroll").running = false
        const held = rowAt(section, 2)
        if (data.scrolled)
            list.contentY = (list.contentHeight - list.height) / 2
        const handle = findChild(held, "dragHandle")
        const start = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        const rows = [0, 1, 2, 3, 4, 5].map(i => rowAt(section, i))
        const step = rows[1].y - rows[0].y
        verify(step > held.height)
        const target = contentPoint(list, data.at, rows[data.row], step - held.height) - list.contentY
        taskChanges.clear()

        mousePress(list, start.x, start.y)
        for (let i = 1; i <= 4; ++i)
            mouseMove(list, start.x, start.y + (target - start.y) * i / 4)
        for (const row of rows) {
            const drawnTop = row.y + findChild(row, "rowBody").y
            if (row === held) {
                verify(drawnTop >= list.contentY - 0.5 && drawnTop + row.height <= list.contentY + list.height + 0.5,
                       "the held row left the list's window: " + drawnTop)
            } else {
                compare(drawnTop, data.expected.indexOf(row.text) * step, "row " + row.text)
            }
        }
        mouseRelease(list, start.x, start.y + target - start.y)

        compare(storedTexts(), data.expected)
        for (const row of rows)
            compare(findChild(row, "rowBody").y, 0)
        // A drop in place calls nothing; a real move replaces the list once.
        compare(taskChanges.count, data.expected.join() === "F,E,D,C,B,A" ? 0 : 1)
    }

    // A row held at the list's top edge scrolls the list up, faster nearer the edge, until the
    // first row shows; dropped there, the bottom task becomes the first.
    function test_heldNearAnEdgeScrollsTheList() {
        const texts = []
        for (let i = 1; i <= 12; ++i)
            texts.push("Task " + i)
        addTasks(texts)
        const section = createTemporaryObject(sectionComponent, testCase, { y: 100 })
        const list = findChild(section, "taskList")
        const scroller = findChild(section, "edgeScroll")
        scroller.running = false
        const last = rowAt(section, 11)
        list.contentY = list.contentHeight - list.height
        verify(list.contentY > 0)
        const handle = findChild(last, "dragHandle")
        const start = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        mousePress(list, start.x, start.y)

        // The same tick scrolls further the nearer the pointer is to the edge, most beyond it.
        const scrolledBy = y => {
            mouseMove(list, start.x, y)
            const before = list.contentY
            section.scrollFor(0.02)
            return before - list.contentY
        }
        compare(scrolledBy(list.height / 2), 0)
        const far = scrolledBy(24)
        const near = scrolledBy(4)
        const beyond = scrolledBy(-30)
        verify(far > 0 && near > far && beyond > near, [far, near, beyond].join())
        compare(scrolledBy(-60), beyond)

        // Held at the edge, the list scrolls to its top and stops there.
        mouseMove(list, start.x, 1)
        for (let i = 0; i < 100 && list.contentY > 0; ++i)
            section.scrollFor(0.02)
        compare(list.contentY, 0)
        compare(section.scrollSpeed, 0)
        const held = rowAt(section, 11)
        compare(held.y + findChild(held, "rowBody").y, 0)
        mouseRelease(list, start.x, 1)

        compare(storedTexts(), ["Task 1"].concat(texts.slice(1).reverse()))
        tryVerify(() => /^\[\{[^}]*"text":"Task 1"/.test(testPlatform.preference("vantel-tasks")))
    }

    // Alt+Up and Alt+Down on any of a row's controls move its task one place and keep the
    // focus on it; at the ends nothing moves.
    function test_altArrowsMoveTheFocusedTask() {
        addTasks(["A", "B", "C"])
        const section = createTemporaryObject(sectionComponent, testCase)
        const control = findChild(rowAt(section, 2), "completeButton")
        control.forceActiveFocus(Qt.TabFocusReason)

        keyClick(Qt.Key_Up, Qt.AltModifier)
        compare(storedTexts(), ["C", "A", "B"])
        keyClick(Qt.Key_Up, Qt.AltModifier)
        compare(storedTexts(), ["A", "C", "B"])
        verify(control.activeFocus)
        compare(findChild(rowAt(section, 0), "completeButton"), control)
        taskChanges.clear()
        keyClick(Qt.Key_Up, Qt.AltModifier)
        keyClick(Qt.Key_Up)
        compare(taskChanges.count, 0)

        const handle = findChild(rowAt(section, 1), "dragHandle")
        handle.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        compare(storedTexts(), ["A", "B", "C"])
        verify(handle.activeFocus)
        tryVerify(() => /"text":"A".*"text":"B".*"text":"C"/.test(testPlatform.preference("vantel-tasks")))
    }

    function test_spaceAndReturnPressRowControls_data() {
        return [
            { tag: "Space on complete", key: Qt.Key_Space, control: "completeButton", history: ["B"] },
            { tag: "Return on complete", key: Qt.Key_Return, control: "completeButton", history: ["B"] },
            { tag: "Space on delete", key: Qt.Key_Space, control: "deleteButton", history: [] },
            { tag: "Return on delete", key: Qt.Key_Return, control: "deleteButton", history: [] },
        ]
    }

    function test_spaceAndReturnPressRowControls(data) {
        addTasks(["A", "B", "C"])
        const section = createTemporaryObject(sectionComponent, testCase)
        findChild(rowAt(section, 1), data.control).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        compare(storedTexts(), ["C", "A"])
        const history = HistoryNotifier.items
        compare(HistoryNotifier.count, data.history.length)
        if (data.history.length)
            compare(history.data(history.index(0, 0), Qt.UserRole + 2), "B")
        // The focus moves on to the same control of the row now in that place, and from the
        // last row gone to the add control.
        verify(findChild(rowAt(section, 1), data.control).activeFocus)
        keyClick(data.key)
        keyClick(data.key)
        compare(storedTexts(), [])
        verify(findChild(section, "addButton").activeFocus)
    }

    function test_listIsCappedAndLongTextCutAfterTwoLines() {
        addTasks(["1", "2", "3", "4", "5", "6", "7",
                  "A task with so many words that it cannot possibly fit on two lines of this narrow panel, not even close"])
        const section = createTemporaryObject(sectionComponent, testCase)
        const list = findChild(section, "taskList")
        tryCompare(list, "height", 150)
        verify(list.contentHeight > 150)
        const label = findChild(rowAt(section, 0), "taskText")
        tryCompare(label, "lineCount", 2)
        verify(label.truncated)
        compare(label.textFormat, Text.PlainText)
    }

    function test_emptyListAndMarkupShownAsTyped() {
        const section = createTemporaryObject(sectionComponent, testCase)
        verify(findChild(section, "emptyText").visible)
        compare(findChild(section, "emptyText").text, "No tasks yet")
        verify(!findChild(section, "taskList").visible)

        addTasks(["<b>bold</b> & <i>x</i>"])
        verify(!findChild(section, "emptyText").visible)
        const label = findChild(rowAt(section, 0), "taskText")
        compare(label.text, "<b>bold</b> & <i>x</i>")
        compare(label.textFormat, Text.PlainText)
    }

    function test_accessibleRolesAndNames_data() {
        return [
            { tag: "add control", objectName: "addButton", role: Accessible.Button, accessibleName: "Add task" },
            { tag: "entry field", objectName: "entryField", role: Accessible.EditableText, accessibleName: "" },
            { tag: "Add", objectName: "submitButton", role: Accessible.Button, accessibleName: "Add" },
            { tag: "complete", objectName: "completeButton", role: Accessible.Button, accessibleName: "Complete task",
              description: "Water plants" },
            { tag: "delete", objectName: "deleteButton", role: Accessible.Button, accessibleName: "Delete task",
              description: "Water plants" },
            { tag: "task text", objectName: "taskText", role: Accessible.StaticText, accessibleName: "Water plants" },
            { tag: "drag handle", objectName: "dragHandle", role: Accessible.Grip, accessibleName: "Reorder task",
              description: "Water plants" },
        ]
    }

    function test_accessibleRolesAndNames(data) {
        addTasks(["Water plants"])
        const section = createTemporaryObject(sectionComponent, testCase)
        rowAt(section, 0)
        const item = findChild(section, data.objectName)
        compare(item.Accessible.role, data.role)
        compare(item.Accessible.name, data.accessibleName)
        // The entry field describes itself by its hint, a row's controls by their task.
        compare(item.Accessible.description, data.objectName === "entryField" ? "New task…" : data.description || "")
    }
}
