import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "Panel"
    when: windowShown
    // Keys, focus and Tab need the panel on screen: TestCase items start hidden.
    visible: true
    width: 360
    height: 750

    Component {
        id: panelComponent
        VantelPanel {}
    }

    SignalSpy {
        id: hideSpy

        signalName: "hide"
    }

    function init() {
        TimerNotifier.reset()
        TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
    }

    function cleanup() {
        if (ThemeNotifier.dark)
            ThemeNotifier.toggleTheme()
    }

    function createPanel() {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        hideSpy.target = panel
        hideSpy.clear()
        return panel
    }

    // A long history builds only the rows the panel's scroll shows and a margin, wherever the
    // panel is scrolled; the first and the last row are reached by scrolling.
    function test_longHistoryBuildsOnlyTheRowsOnScreen() {
        const panel = createPanel()
        const before = HistoryNotifier.count
        for (let i = 1; i <= 1000; ++i) {
            TasksNotifier.addTask("Done " + i)
            const tasks = TasksNotifier.tasks
            const task = tasks.data(tasks.index(0, 0), Qt.UserRole + 3)
            HistoryNotifier.completeTask(task)
            TasksNotifier.deleteTask(task.id)
        }
        const body = findChild(panel, "panelBody")
        const list = findChild(panel, "historyList")
        const header = findChild(panel, "historyHeader")
        const builtTexts = () => {
            const texts = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const text = findChild(list.contentItem.children[i], "historyText")
                if (text)
                    texts.push(text.text)
            }
            return texts
        }
        try {
            checkLongHistory(panel, body, list, header, builtTexts)
        } finally {
            // What the other tests find: the history they left.
            while (HistoryNotifier.count > before)
                HistoryNotifier.deleteItem(HistoryNotifier.items.data(HistoryNotifier.items.index(0, 0), Qt.UserRole + 1))
        }
    }

    function checkLongHistory(panel, body, list, header, builtTexts) {
        mouseClick(header)
        // Opened all the way: the scroll's end is known only then.
        tryCompare(findChild(panel, "historyBody"), "height", HistoryNotifier.count * 30 + 4)
        tryVerify(() => builtTexts().includes("Done 1000"))
        verify(builtTexts().length < 50, builtTexts().length)

        body.contentY = body.contentHeight - body.height
        tryVerify(() => builtTexts().includes("Done 1"))
        verify(builtTexts().length < 50, builtTexts().length)
        const last = list.itemAtIndex(999)
        const place = last.mapToItem(body, 0, 0)
        verify(place.y >= 0 && place.y + last.height <= body.height, place.y)
    }

    function test_fixedSizeAndThemeColour() {
        const panel = createPanel()
        compare(panel.width, 360)
        compare(panel.height, 750)
        compare(panel.radius, 14)
        compare(panel.color, Qt.color("#FFFFFF"))
        ThemeNotifier.toggleTheme()
        tryCompare(panel, "color", Qt.color("#1C1C1E"), 1000)
    }

    // Halfway through the 200 ms change, colours from different views and the painted ring all
    // lie between their two looks, the same part of the way along.
    function test_themeChangeBlendsEveryColourTogether() {
        const panel = createPanel()
        const samples = [
            { item: panel, property: "color", light: "#FFFFFF", dark: "#1C1C1E" },
            { item: findChild(panel, "appName"), property: "color", light: "#111827", dark: "#F5F5F7" },
            { item: findChild(panel, "ring"), property: "trackColor", light: "#E5E7EB", dark: "#48484A" },
        ]
        // How far a colour has come from `from` towards `to`, along its most changing channel.
        const progress = (colour, from, to) => {
            const channels = ["r", "g", "b"].map(c => [colour[c], Qt.color(from)[c], Qt.color(to)[c]])
            const [value, start, end] = channels.reduce((a, b) => Math.abs(b[2] - b[1]) > Math.abs(a[2] - a[1]) ? b : a)
            return (value - start) / (end - start)
        }
        // The sample counts only when it was taken well inside the change: on a busy machine
        // the wait can overrun, so a few changes are tried.
        let sampled = false
        for (let attempt = 0; attempt < 6 && !sampled; ++attempt) {
            const toDark = !ThemeNotifier.dark
            const started = Date.now()
            ThemeNotifier.toggleTheme()
            wait(100)
            const parts = samples.map(s => toDark ? progress(s.item[s.property], s.light, s.dark)
                                                  : progress(s.item[s.property], s.dark, s.light))
            const elapsed = Date.now() - started
            if (elapsed >= 40 && elapsed <= 160) {
                sampled = true
                for (const part of parts) {
                    verify(part > 0.05 && part < 0.95, `${part} of the way after ${elapsed} ms`)
                    verify(Math.abs(part - parts[0]) < 0.05, `${parts} of the way: not together`)
                }
            }
            for (const s of samples)
                tryCompare(s.item, s.property, Qt.color(ThemeNotifier.dark ? s.dark : s.light))
        }
        verify(sampled, "no sample fell inside the change")
    }

    // Each row: what is set up (`before`), the key pressed, and what must hold after it.
    function test_keys_data() {
        const running = () => TimerNotifier.start()
        const openEntry = panel => {
            findChild(panel, "addButton").clicked()
            // The focus elsewhere: in the field, Escape is the field's own.
            panel.forceActiveFocus()
        }
        return [
            { tag: "Space starts", key: Qt.Key_Space,
              phase: TimerTypes.TimerPhase.running },
            { tag: "Space pauses", before: running, key: Qt.Key_Space,
              phase: TimerTypes.TimerPhase.paused },
            { tag: "Space resets a finished countdown", before: () => {
                    TimerNotifier.start()
                    testPlatform.advanceClock(1500000)
                    tryCompare(TimerNotifier, "phase", TimerTypes.TimerPhase.done, 3000)
                }, key: Qt.Key_Space, phase: TimerTypes.TimerPhase.idle },
            { tag: "Space on a focused button presses that button", before: panel => {
                    TimerNotifier.start()
                    findChild(panel, "secondaryButton").forceActiveFocus()
                }, key: Qt.Key_Space, phase: TimerTypes.TimerPhase.idle },
            { tag: "Space after a click on Reset starts", before: panel => {
                    TimerNotifier.start()
                    mouseClick(findChild(panel, "secondaryButton"))
                }, key: Qt.Key_Space, phase: TimerTypes.TimerPhase.running },
            { tag: "Space on a focused pill picks it", before: panel => {
                    findChild(findChild(panel, "shortBreakPill"), "face").forceActiveFocus()
                }, key: Qt.Key_Space, mode: TimerTypes.TimerMode.shortBreak, phase: TimerTypes.TimerPhase.idle },
            { tag: "Space on the focused history header opens it", before: panel => {
                    findChild(panel, "historyHeader").forceActiveFocus()
                }, key: Qt.Key_Space, phase: TimerTypes.TimerPhase.idle,
              check: panel => verify(findChild(panel, "historyHeader").Accessible.checked) },
            { tag: "R resets", before: running, key: Qt.Key_R,
              phase: TimerTypes.TimerPhase.idle },
            { tag: "2 picks the short break", key: Qt.Key_2,
              mode: TimerTypes.TimerMode.shortBreak },
            { tag: "3 picks the long break while paused", before: () => {
                    TimerNotifier.start()
                    TimerNotifier.pause()
                }, key: Qt.Key_3, mode: TimerTypes.TimerMode.longBreak, phase: TimerTypes.TimerPhase.idle },
            { tag: "1 picks the focus again", before: () => TimerNotifier.switchMode(TimerTypes.TimerMode.longBreak),
              key: Qt.Key_1, mode: TimerTypes.TimerMode.focus },
            { tag: "2 does nothing while running", before: running, key: Qt.Key_2,
              mode: TimerTypes.TimerMode.focus, phase: TimerTypes.TimerPhase.running },
            { tag: "N opens the entry with the focus in its field", key: Qt.Key_N, adding: true,
              check: panel => verify(findChild(panel, "entryField").activeFocus) },
            { tag: "Ctrl+D switches the theme", key: Qt.Key_D, modifiers: Qt.ControlModifier, dark: true },
            { tag: "Escape closes the popover before the entry row", before: panel => {
                    openEntry(panel)
                    findChild(panel, "infoButton").clicked()
                }, key: Qt.Key_Escape, adding: true,
              check: panel => tryCompare(findChild(panel, "infoPopover"), "visible", false) },
            { tag: "Escape closes the entry row and empties it", before: panel => {
                    openEntry(panel)
                    findChild(panel, "entryField").text = "Draft"
                }, key: Qt.Key_Escape,
              check: panel => compare(findChild(panel, "entryField").text, "") },
            { tag: "Escape hides the panel", key: Qt.Key_Escape, hides: 1 },
        ]
    }

    function test_keys(data) {
        const panel = createPanel()
        if (data.before)
            data.before(panel)
        keyClick(data.key, data.modifiers || Qt.NoModifier)

        if (data.phase !== undefined)
            compare(TimerNotifier.phase, data.phase)
        if (data.mode !== undefined)
            compare(TimerNotifier.mode, data.mode)
        compare(findChild(panel, "tasksSection").adding, data.adding === true)
        compare(ThemeNotifier.dark, data.dark === true)
        compare(hideSpy.count, data.hides || 0)
        if (data.check)
            data.check(panel)
    }

    // In the entry field every key is typed: none of the panel's keys acts there.
    function test_keysAreTypedInTheEntryField() {
        const panel = createPanel()
        keyClick(Qt.Key_N)
        const field = findChild(panel, "entryField")
        verify(field.activeFocus)
        for (const c of "r 2n")
            keyClick(c)
        keyClick(Qt.Key_D, Qt.ControlModifier)
        compare(field.text, "r 2n")
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.idle)
        compare(TimerNotifier.mode, TimerTypes.TimerMode.focus)
        verify(!ThemeNotifier.dark)
        // Escape is the field's: it cancels the entry and does not hide the panel.
        keyClick(Qt.Key_Escape)
        compare(field.text, "")
        compare(hideSpy.count, 0)
        // The closed row gives the focus back to "Add task" and the keys to the panel again.
        verify(findChild(panel, "addButton").activeFocus)
        keyClick(Qt.Key_2)
        compare(TimerNotifier.mode, TimerTypes.TimerMode.shortBreak)
    }

    // The header's buttons: tst_header_bar.qml.
    function test_tooltipsNameTheKeys() {
        const panel = createPanel()
        const expected = [["primaryButton", "Start (Space)"], ["secondaryButton", "Reset (R)"],
                          ["focusPill", "25m Focus (1)"], ["shortBreakPill", "5m Break (2)"],
                          ["longBreakPill", "15m Break (3)"], ["addButton", "Add task (N)"]]
        for (const [name, tip] of expected)
            compare(findChild(findChild(panel, name), "toolTip").text, tip, name)
        // The accessible names stay without the key.
        compare(findChild(panel, "primaryButton").Accessible.name, "Start")
        compare(findChild(panel, "addButton").Accessible.name, "Add task")

        TimerNotifier.start()
        compare(findChild(findChild(panel, "primaryButton"), "toolTip").text, "Pause (Space)")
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
