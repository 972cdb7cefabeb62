import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "HistorySection"
    when: windowShown
    // TestCase hides itself; the views under test must be on screen to take the pointer.
    visible: true
    width: 360
    height: 700

    Component {
        id: sectionComponent
        HistorySection { width: 360 }
    }

    function init() {
        HistoryNotifier.clearHistory()
        testPlatform.clearCalls()
    }

    // Completes a new task the way a task row does: history first, then off the task list.
    function complete(text) {
        testPlatform.advanceClock(0.001)
        TasksNotifier.addTask(text)
        const tasks = TasksNotifier.tasks
        const task = tasks.data(tasks.index(0, 0), Qt.UserRole + 3)
        HistoryNotifier.completeTask(task)
        TasksNotifier.deleteTask(task.id)
    }

    function rows(section) {
        const list = findChild(section, "historyList")
        list.forceLayout()
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function shownTexts(section) {
        return rows(section).map(row => findChild(row, "historyText").text)
    }

    function test_emptyHistoryShowsOnlyTheHeader() {
        const section = createTemporaryObject(sectionComponent, testCase)
        const header = findChild(section, "historyHeader")
        verify(!findChild(section, "countBadge").visible)
        verify(!findChild(section, "clearAllButton").visible)
        compare(findChild(section, "chevron").rotation, 0)
        compare(header.Accessible.name, "COMPLETED")

        mouseClick(header)
        verify(section.expanded)
        tryCompare(findChild(section, "chevron"), "rotation", 90)
        compare(findChild(section, "historyBody").height, 0)
    }

    function test_completedTasksWaitForTheHeaderTap() {
        const section = createTemporaryObject(sectionComponent, testCase)
        const body = findChild(section, "historyBody")
        complete("Write report")
        verify(findChild(section, "countBadge").visible)
        compare(findChild(section, "countText").text, "1")
        verify(findChild(section, "clearAllButton").visible)
        compare(body.height, 0)

        mouseClick(findChild(section, "historyHeader"), 40, 20)
        tryVerify(() => body.height > 0)
        complete("Call Ann")
        complete("Pay rent")
        compare(shownTexts(section), ["Pay rent", "Call Ann", "Write report"])
        compare(findChild(section, "countText").text, "3")
        compare(findChild(section, "historyHeader").Accessible.name, "COMPLETED 3")
        // The body grows to hold every row; the panel scrolls it, not the section.
        tryCompare(body, "height", 3 * rows(section)[0].height + 4)

        mouseClick(findChild(section, "historyHeader"), 40, 20)
        compare(section.expanded, false)
        tryCompare(body, "height", 0)
        tryCompare(findChild(section, "chevron"), "rotation", 0)
    }

    function test_clearAllDoesNotToggle_data() {
        return [
            { tag: "collapsed", expanded: false },
            { tag: "expanded", expanded: true },
        ]
    }

    function test_clearAllDoesNotToggle(data) {
        const section = createTemporaryObject(sectionComponent, testCase)
        complete("A")
        complete("B")
        section.expanded = data.expanded
        testPlatform.clearCalls()

        mouseClick(findChild(section, "clearAllButton"))

        compare(HistoryNotifier.count, 0)
        compare(section.expanded, data.expanded)
        verify(!findChild(section, "countBadge").visible)
        verify(!findChild(section, "clearAllButton").visible)
        tryVerify(() => testPlatform.preference("vantel-history") === "[]")
    }

    function test_rowsShowTheCompletionDayInAmericanEnglish() {
        const section = createTemporaryObject(sectionComponent, testCase)
        section.expanded = true
        // The platform's clock starts on 5 June 2026, noon in Berlin.
        complete("Summer")
        // 192 days on: 14 December.
        testPlatform.advanceClock(192 * 24 * 3600 * 1000)
        complete("Winter")
        compare(rows(section).map(row => findChild(row, "historyDate").text), ["Dec 14", "Jun 5"])
    }

    function test_crossShowsOnHoverAndDeletesItsRowOnly() {
        const section = createTemporaryObject(sectionComponent, testCase)
        section.expanded = true
        complete("Keep")
        complete("Drop")
        const body = findChild(section, "historyBody")
        tryCompare(body, "height", 2 * rows(section)[0].height + 4)
        const target = rows(section)[0]
        const cross = findChild(target, "historyDeleteButton")
        compare(findChild(cross, "historyDeleteCross").opacity, 0)

        mouseMove(target, 60, target.height / 2)
        tryCompare(findChild(cross, "historyDeleteCross"), "opacity", 1)
        compare(findChild(rows(section)[1], "historyDeleteCross").opacity, 0)
        mouseClick(cross)

        compare(shownTexts(section), ["Keep"])
        compare(section.expanded, true)
    }

    function test_longTextStaysOnOneLine() {
        const section = createTemporaryObject(sectionComponent, testCase)
        section.expanded = true
        complete("A completed task whose words run on far beyond what one line of this panel can hold <b>x</b>")
        const row = rows(section)[0]
        const label = findChild(row, "historyText")
        const date = findChild(row, "historyDate")
        tryCompare(row, "width", 360)
        tryVerify(() => label.truncated && label.width > 100)
        verify(label.contentHeight < 2 * label.font.pixelSize)
        compare(label.textFormat, Text.PlainText)
        verify(date.mapToItem(row, date.width, 0).x <= row.width)
        verify(date.width > 0)
    }

    function test_accessibleRolesAndNames_data() {
        return [
            { tag: "header", objectName: "historyHeader", role: Accessible.Button, accessibleName: "COMPLETED 1" },
            { tag: "clear all", objectName: "clearAllButton", role: Accessible.Button, accessibleName: "Clear all" },
            { tag: "row text", objectName: "historyText", role: Accessible.StaticText, accessibleName: "Stretch" },
            { tag: "row date", objectName: "historyDate", role: Accessible.StaticText, accessibleName: "" },
            { tag: "row cross", objectName: "historyDeleteButton", role: Accessible.Button, accessibleName: "Delete",
              description: "Stretch" },
        ]
    }

    function test_accessibleRolesAndNames(data) {
        const section = createTemporaryObject(sectionComponent, testCase)
        complete("Stretch")
        // The list builds its rows when it lays itself out, before the next frame.
        tryVerify(() => findChild(section, data.objectName))
        const item = findChild(section, data.objectName)
        compare(item.Accessible.role, data.role)
        // The date's name is the date it shows, whatever the clock says by now.
        compare(item.Accessible.name, data.accessibleName || item.text)
        verify(item.Accessible.name.length > 0)
        // A control acting on one row says which: its description is the row's text.
        compare(item.Accessible.description, data.description || "")
    }
}
