import QtQuick
import QtTest
import Vantel

// The panel shown in its catalogues: with one that wraps every translated text in ⟦ ⟧, a text
// left bare was never marked for translation; with each real one, no label is cut.
TestCase {
    id: testCase

    name: "Translations"
    when: windowShown
    visible: true
    width: 360
    height: 750

    Component {
        id: panelComponent
        VantelPanel {}
    }

    // What the user and the quotation service wrote, and the name of the program: never translated.
    readonly property var untranslated: ["Write the report", "Call the bank", "Done yesterday",
                                         "\"Well begun is half done.\"", "— Aristotle", "Vantel", "vantel.app"]
    readonly property var languages: ["de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"]

    function init() {
        TimerNotifier.reset()
        TimerNotifier.switchMode(TimerTypes.TimerMode.focus)
        HistoryNotifier.clearHistory()
        testPlatform.setFocusRecord("")
        testPlatform.showQuotes("[]")
    }

    function cleanup() {
        TimerNotifier.reset()
        while (TasksNotifier.tasks.rowCount() > 0) {
            const tasks = TasksNotifier.tasks
            TasksNotifier.deleteTask(tasks.data(tasks.index(0, 0), Qt.UserRole + 3).id)
        }
        verify(testCatalogue.use(""))
    }

    // A session of today on the test clock's day, as the focus record holds it.
    function fillPanel() {
        testPlatform.setFocusRecord(JSON.stringify({ start: "2026-06-05T10:00:00.000", end: "2026-06-05T10:25:00.000",
                                                     minutes: 25, task: "Write the report" }) + "\n")
        testPlatform.showQuotes(JSON.stringify([{ text: "Well begun is half done.", author: "Aristotle" }]))
        TasksNotifier.addTask("Done yesterday")
        const tasks = TasksNotifier.tasks
        const done = tasks.data(tasks.index(0, 0), Qt.UserRole + 3)
        HistoryNotifier.completeTask(done)
        TasksNotifier.deleteTask(done.id)
        TasksNotifier.addTask("Call the bank")
        TasksNotifier.addTask("Write the report")
    }

    // Every item shown in the window, the open cards (in the window's overlay) included.
    function shownItems(item) {
        let found = []
        const children = item.children ?? []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.visible && child.opacity > 0)
                found = [child].concat(found, shownItems(child))
        }
        return found
    }

    function shownTexts(panel) {
        const texts = []
        for (const item of shownItems(panel.Window.contentItem)) {
            for (const property of ["text", "placeholderText"]) {
                if (typeof item[property] === "string" && item[property] !== "")
                    texts.push({ item: item, text: item[property] })
            }
        }
        return texts
    }

    // The texts with words left once the user's texts and every ⟦ ⟧ (innermost first) are taken out.
    function bareTexts(panel) {
        const bare = []
        for (const shown of shownTexts(panel)) {
            let rest = shown.text
            for (const text of untranslated)
                rest = rest.split(text).join("")
            let before
            do {
                before = rest
                rest = rest.replace(/⟦[^⟦⟧]*⟧/g, "")
            } while (rest !== before)
            // The locale's own day names, under the focus record's bars.
            for (let day = 1; day <= 7; ++day)
                rest = rest.split(Qt.locale("en_US").dayName(day % 7, Locale.ShortFormat)).join("")
            // The texts in the code are English: a bare one has Latin letters.
            if (/[A-Za-z]/.test(rest))
                bare.push(shown.text)
        }
        return bare
    }

    // The states of the panel that show different texts, one after the other.
    function visitPanel(check) {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        check(panel, "empty panel")
        fillPanel()
        mouseClick(findChild(panel, "historyHeader"))
        tryVerify(() => findChild(panel, "historyDate") !== null)
        check(panel, "tasks, history, quotation and today's line")
        mouseClick(findChild(panel, "addButton"))
        tryVerify(() => findChild(panel, "entryField").visible)
        check(panel, "new-task row")
        mouseClick(findChild(panel, "infoButton"))
        tryCompare(findChild(panel, "infoPopover"), "opened", true)
        check(panel, "information card")
        mouseClick(findChild(panel, "dismissInfo"))
        mouseClick(findChild(panel, "settingsButton"))
        tryCompare(findChild(panel, "settingsCard"), "opened", true)
        check(panel, "settings card")
        findChild(panel, "settingsCard").close()
        const todayLine = findChild(panel, "focusTodayLine")
        mouseClick(todayLine)
        tryCompare(findChild(todayLine, "focusRecordCard"), "opened", true)
        check(panel, "focus record card")
        findChild(todayLine, "focusRecordCard").close()
        TimerNotifier.start()
        check(panel, "running countdown")
        testPlatform.advanceClock(25 * 60 * 1000)
        tryCompare(TimerNotifier, "alarmVisible", true, 3000)
        check(panel, "alarm")
    }

    function test_everyShownTextIsMarkedForTranslation() {
        verify(testCatalogue.use("pseudo"))
        visitPanel((panel, state) => {
            const bare = bareTexts(panel)
            verify(bare.length === 0, `${state}: not marked for translation: ${JSON.stringify(bare)}`)
        })
    }

    function test_noLabelIsCut_data() {
        return [{ tag: "en", language: "" }].concat(languages.map(language => ({ tag: language, language: language })))
    }

    // A label is cut where its text is elided, runs past the panel's edges, or is wider than the
    // room its row gives it (a text that neither wraps nor elides runs under its neighbour).
    function test_noLabelIsCut(data) {
        verify(testCatalogue.use(data.language))
        visitPanel((panel, state) => {
            waitForRendering(panel)
            const cut = []
            for (const shown of shownTexts(panel)) {
                const item = shown.item
                const left = item.mapToItem(panel, 0, 0).x
                const right = left + (item.contentWidth ?? item.width)
                const overflows = item.wrapMode === Text.NoWrap && item.elide === Text.ElideNone &&
                                  item.contentWidth > item.width + 1
                if (item.truncated || overflows || left < -0.5 || right > panel.width + 0.5)
                    cut.push(shown.text)
            }
            verify(cut.length === 0, `${state}: cut: ${JSON.stringify(cut)}`)
        })
    }

    function test_historyDateInTheShownLanguage_data() {
        return [
            { tag: "en", language: "", date: "Jun 5" },
            { tag: "de", language: "de", date: "5. Juni" },
            { tag: "fr", language: "fr", date: "5 juin" },
            { tag: "pt_BR", language: "pt_BR", date: "5 de jun." },
            { tag: "ja", language: "ja", date: "6月5日" },
        ]
    }

    function test_historyDateInTheShownLanguage(data) {
        verify(testCatalogue.use(data.language))
        const panel = createTemporaryObject(panelComponent, testCase)
        fillPanel()
        mouseClick(findChild(panel, "historyHeader"))
        tryVerify(() => findChild(panel, "historyDate") !== null)
        compare(findChild(panel, "historyDate").text, data.date)
    }
}
