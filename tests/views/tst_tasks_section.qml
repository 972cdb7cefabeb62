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

    function rowAt(section, index) {
        const list = findChild(section, "taskList")
        list.forceLayout()
        return list.itemAtIndex(index)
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

    function test_dragReorders_data() {
        // Rows top first: C, B, A. `rows` is how far the middle of the dragged row moves, in
        // rows; `other` is a row that must step aside by `aside` rows meanwhile.
        return [
            { tag: "last to the top", from: 2, rows: -2.4, other: 0, aside: 1, expected: ["A", "C", "B"] },
            { tag: "first below the last", from: 0, rows: 2.4, other: 2, aside: -1, expected: ["B", "A", "C"] },
            { tag: "first between the others", from: 0, rows: 1.2, other: 2, aside: 0, expected: ["B", "C", "A"] },
            { tag: "dropped in place", from: 1, rows: 0.3, other: 0, aside: 0, expected: ["C", "B", "A"] },
        ]
    }

    function test_dragReorders(data) {
        addTasks(["A", "B", "C"])
        const section = createTemporaryObject(sectionComponent, testCase)
        const list = findChild(section, "taskList")
        const row = rowAt(section, data.from)
        const other = rowAt(section, data.other)
        const handle = findChild(row, "dragHandle")
        const start = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        const step = row.height + list.spacing
        const distance = data.rows * step
        taskChanges.clear()

        mousePress(list, start.x, start.y)
        for (let i = 1; i <= 4; ++i)
            mouseMove(list, start.x, start.y + distance * i / 4)
        // The row follows the pointer as it is, without lift or shadow; others make room.
        fuzzyCompare(findChild(row, "rowBody").y, distance, 1)
        compare(findChild(other, "rowBody").y, data.aside * step)
        mouseRelease(list, start.x, start.y + distance)

        compare(storedTexts(), data.expected)
        compare(findChild(row, "rowBody").y, 0)
        compare(findChild(other, "rowBody").y, 0)
        // A drop in place calls nothing; a real move replaces the list once.
        compare(taskChanges.count, data.tag === "dropped in place" ? 0 : 1)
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
            { tag: "complete", objectName: "completeButton", role: Accessible.Button, accessibleName: "Complete task" },
            { tag: "delete", objectName: "deleteButton", role: Accessible.Button, accessibleName: "Delete task" },
            { tag: "task text", objectName: "taskText", role: Accessible.StaticText, accessibleName: "Water plants" },
            { tag: "drag handle", objectName: "dragHandle", role: Accessible.Grip, accessibleName: "Reorder task" },
        ]
    }

    function test_accessibleRolesAndNames(data) {
        addTasks(["Water plants"])
        const section = createTemporaryObject(sectionComponent, testCase)
        rowAt(section, 0)
        const item = findChild(section, data.objectName)
        compare(item.Accessible.role, data.role)
        compare(item.Accessible.name, data.accessibleName)
        if (data.objectName === "entryField")
            compare(item.Accessible.description, "New task…")
    }
}
