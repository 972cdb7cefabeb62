import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "Panel"
    when: windowShown
    // TestCase hides itself; Tab moves only through what is on screen.
    visible: true
    width: 360
    height: 750

    Component {
        id: panelComponent
        VantelPanel {}
    }

    function test_fixedSizeAndThemeColour() {
        const panel = createTemporaryObject(panelComponent, this)
        compare(panel.width, 360)
        compare(panel.height, 750)
        compare(panel.radius, 14)
        compare(panel.color, Qt.color("#FFFFFF"))
        ThemeNotifier.toggleTheme()
        tryCompare(panel, "color", Qt.color("#1C1C1E"), 1000)
        ThemeNotifier.toggleTheme()
    }

    function inside(item, ancestor) {
        for (let at = item; at; at = at.parent)
            if (at === ancestor)
                return true
        return false
    }

    // Tab visits the panel's controls in the order they are drawn: line by line from the top,
    // left to right along a line. Task rows count as drawn, not as made: the newest task,
    // built last, is drawn first, and a moved task takes its new place.
    function test_tabFollowsTheDrawnOrder() {
        testPlatform.showQuotes(JSON.stringify([{ text: "Q0", author: "" }, { text: "Q1", author: "A" }]))
        const panel = createTemporaryObject(panelComponent, testCase)
        for (const text of ["A", "B", "C", "D", "E", "Done", "G", "F"]) {
            testPlatform.advanceClock(0.001)
            TasksNotifier.addTask(text)
        }
        const tasks = TasksNotifier.tasks
        const completeFirst = () => {
            const done = tasks.data(tasks.index(0, 0), Qt.UserRole + 3)
            HistoryNotifier.completeTask(done)
            TasksNotifier.deleteTask(done.id)
        }
        for (let i = 0; i < 3; ++i)
            completeFirst()
        // Enough history for the panel to scroll well past its bottom.
        const older = []
        for (let i = 1; i <= 8; ++i) {
            testPlatform.advanceClock(0.001)
            TasksNotifier.addTask("Old " + i)
            completeFirst()
            older.unshift("Old " + i)
        }
        TasksNotifier.reorderTask(4, 0)
        mouseClick(findChild(panel, "historyHeader"))

        const chain = () => {
            const items = []
            for (let item = panel.nextItemInFocusChain(true); item && !items.includes(item);
                 item = item.nextItemInFocusChain(true)) {
                if (inside(item, panel))
                    items.push(item)
            }
            return items
        }
        const drawnAfter = (a, b) => {
            const ra = a.mapToItem(panel, 0, 0, a.width, a.height)
            const rb = b.mapToItem(panel, 0, 0, b.width, b.height)
            const sameLine = Math.abs((ra.y + ra.height / 2) - (rb.y + rb.height / 2)) < Math.min(ra.height, rb.height) / 2
            return sameLine ? rb.x + rb.width / 2 > ra.x + ra.width / 2 : rb.y + rb.height / 2 > ra.y + ra.height / 2
        }
        const named = (items, name) => items.filter(item => item.Accessible.name === name)
                                            .map(item => item.Accessible.description)
        // The rows are put in order once the list has laid them out.
        tryVerify(() => {
            const items = chain()
            return items.every((item, i) => i === 0 || drawnAfter(items[i - 1], item))
        }, 5000, "Tab order: " + chain().map(item => item.Accessible.name).join(" | "))

        const items = chain()
        const names = items.map(item => item.Accessible.name)
        const sections = ["Hide", "Start", "25m Focus", "Add task", "Complete task", "COMPLETED 11", "Delete", "Older quote"]
        compare(sections.map(name => names.indexOf(name) >= 0), sections.map(() => true), names.join(" | "))
        compare(sections.map(name => names.indexOf(name)).slice().sort((a, b) => a - b), sections.map(name => names.indexOf(name)))
        for (const control of ["Complete task", "Delete task", "Reorder task"])
            compare(named(items, control), ["A", "E", "D", "C", "B"], control)
        compare(named(items, "Delete"), older.concat(["Done", "G", "F"]))

        // Each control of the scrolling column, focused by Tab, is scrolled into view.
        const body = findChild(panel, "panelBody")
        tryVerify(() => body.contentHeight > body.height)
        for (const item of items.filter(item => inside(item, body))) {
            item.forceActiveFocus(Qt.TabFocusReason)
            const place = item.mapToItem(body, 0, 0, item.width, item.height)
            verify(place.y >= 0 && place.y + place.height <= body.height,
                   item.Accessible.name + " out of view at " + place.y)
        }
    }
}
