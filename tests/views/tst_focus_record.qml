import QtQuick
import QtTest
import Vantel

// Today's line under the mode pills and the focus record's card it opens, from a seeded record.
// The fake clock stands at 2026-06-05 (a Friday) 12:00 in Berlin.
TestCase {
    id: testCase

    name: "FocusRecord"
    when: windowShown
    width: 360
    height: 750
    visible: true

    Component {
        id: panelComponent

        VantelPanel {}
    }

    ThemePalette { id: look }

    function cleanup() {
        if (ThemeNotifier.dark)
            ThemeNotifier.toggleTheme()
        testPlatform.setFocusRecord("")
    }

    // One line of the record: a session of `minutes` ending at 11:00 on the day `age` days ago.
    function line(age, minutes, task) {
        const day = Qt.formatDate(new Date(2026, 5, 5 - age), "yyyy-MM-dd")
        return JSON.stringify({ start: `${day}T10:00:00.000`, end: `${day}T11:00:00.000`, minutes: minutes,
                                task: task ?? "" }) + "\n"
    }

    function createPanel() {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        const todayLine = findChild(panel, "focusTodayLine")
        verify(todayLine)
        return { panel: panel, line: todayLine, card: findChild(todayLine, "focusRecordCard") }
    }

    function descendants(item, objectName) {
        let found = []
        const children = item.children ?? []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.objectName === objectName)
                found.push(child)
            found = found.concat(descendants(child, objectName))
        }
        return found
    }

    function openCard(ui) {
        mouseClick(ui.line)
        tryCompare(ui.card, "opened", true)
    }

    function test_lineText_data() {
        return [
            { tag: "none today", record: line(1, 25), text: "" },
            { tag: "one", record: line(1, 25) + line(0, 25, "Write"), text: "Today: 1 × 🍅 · 25 m" },
            { tag: "several", record: line(0, 25) + line(0, 25) + line(0, 25) + line(3, 50),
              text: "Today: 3 × 🍅 · 1 h 15 m" }
        ]
    }

    function test_lineText(data) {
        const ui = createPanel()
        testPlatform.setFocusRecord(data.record)
        compare(ui.line.text, data.text)
        compare(ui.line.visible, data.text !== "")
        compare(ui.line.Accessible.name, data.text)
        compare(ui.line.Accessible.role, Accessible.Button)
    }

    function test_chart_data() {
        return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
    }

    function test_chart(data) {
        // Oldest first: Sat … Fri (today).
        const minutes = [0, 25, 100, 0, 50, 25, 75]
        let record = ""
        minutes.forEach((m, i) => { if (m > 0) record += line(6 - i, m, i % 2 ? "Report" : "Letters") })
        testPlatform.setFocusRecord(record)
        const ui = createPanel()
        if (ThemeNotifier.dark !== data.dark)
            ThemeNotifier.toggleTheme()
        openCard(ui)
        // The theme's colours have run to their end.
        tryCompare(look, "darkness", data.dark ? 1 : 0)

        const bars = descendants(ui.card.contentItem, "bar")
        compare(bars.length, 7)
        const tallest = bars[2].height
        verify(tallest > 40)
        for (let i = 0; i < 7; ++i) {
            fuzzyCompare(bars[i].height, tallest * minutes[i] / 100, 1, `bar ${i}`)
            compare(bars[i].Accessible.description, `${minutes[i]} minutes`)
            compare(bars[i].Accessible.name, ["Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"][i])
            compare(Qt.colorEqual(bars[i].color, look.colours.accent), i === 6, `bar ${i}'s colour`)
        }
        compare(bars[0].color, look.colours.chartBar)
        compare(findChild(ui.card.contentItem, "weekTotal").text, "This week: 5 × 🍅 · 4 h 35 m")
        const tasks = descendants(ui.card.contentItem, "topTask")
        compare(tasks.map(row => row.task), ["Letters", "Report"])
        compare(tasks.map(row => row.sessions), [3, 2])
    }

    function test_cardCloses() {
        testPlatform.setFocusRecord(line(0, 25))
        const ui = createPanel()
        openCard(ui)
        mouseClick(findChild(ui.card.contentItem, "dismissRecord"))
        tryCompare(ui.card, "visible", false)

        openCard(ui)
        keyClick(Qt.Key_Escape)
        tryCompare(ui.card, "visible", false)
        // The line opens and closes it, also by Space and Return when it has the focus.
        openCard(ui)
        mouseClick(ui.line)
        tryCompare(ui.card, "visible", false)
        ui.line.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryCompare(ui.card, "opened", true)
        keyClick(Qt.Key_Return)
        tryCompare(ui.card, "visible", false)
        compare(TimerNotifier.phase, TimerTypes.TimerPhase.idle)
    }
}
