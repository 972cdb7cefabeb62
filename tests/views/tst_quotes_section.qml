import QtQuick
import QtTest
import Vantel

TestCase {
    id: testCase

    name: "QuotesSection"
    when: windowShown
    width: 360
    height: 750
    // Taps need a visible item: TestCase items start hidden.
    visible: true

    Component {
        id: sectionComponent
        QuotesSection { width: 360 }
    }

    // Keeps these quotes (each [text, author], newest first) and shows a fresh section on them.
    function sectionWith(quotes) {
        testPlatform.showQuotes(JSON.stringify(quotes.map(q => ({ text: q[0], author: q[1] }))))
        return createTemporaryObject(sectionComponent, testCase)
    }

    function part(section, name) {
        const item = findChild(section, name)
        verify(item, name)
        return item
    }

    // The text and author line of the block that is (or is becoming) the shown one.
    function shownQuote(section) {
        const block = part(section, "shownQuote")
        return { text: part(block, "quoteText"), author: part(block, "quoteAuthor") }
    }

    function test_noQuotes() {
        const section = sectionWith([])
        verify(part(section, "noQuotes").visible)
        compare(part(section, "noQuotes").text, "No quotes yet")
        verify(!part(section, "shownQuote").visible)
        compare(part(section, "position").text, "—")
        verify(!part(section, "olderButton").enabled)
        verify(!part(section, "newerButton").enabled)
    }

    function test_browsing_data() {
        return [
            { tag: "one quote", count: 1, taps: [], position: "1 / 1", older: false, newer: false, shown: "Q1" },
            { tag: "one quote, taps on both disabled buttons", count: 1, taps: ["olderButton", "newerButton"],
              position: "1 / 1", older: false, newer: false, shown: "Q1" },
            { tag: "three quotes, newest", count: 3, taps: [], position: "1 / 3", older: true, newer: false, shown: "Q1" },
            { tag: "one back", count: 3, taps: ["olderButton"], position: "2 / 3", older: true, newer: true, shown: "Q2" },
            { tag: "two back", count: 3, taps: ["olderButton", "olderButton"], position: "3 / 3", older: false,
              newer: true, shown: "Q3" },
            { tag: "back at the oldest does nothing", count: 3, taps: ["olderButton", "olderButton", "olderButton"],
              position: "3 / 3", older: false, newer: true, shown: "Q3" },
            { tag: "two back, one forward", count: 3, taps: ["olderButton", "olderButton", "newerButton"],
              position: "2 / 3", older: true, newer: true, shown: "Q2" },
            { tag: "forward at the newest does nothing", count: 3, taps: ["newerButton"], position: "1 / 3",
              older: true, newer: false, shown: "Q1" },
        ]
    }

    function test_browsing(data) {
        const quotes = []
        for (let i = 1; i <= data.count; ++i)
            quotes.push(["Q" + i, "Author " + i])
        const section = sectionWith(quotes)
        for (const name of data.taps)
            mouseClick(part(section, name))

        compare(part(section, "position").text, data.position)
        const older = part(section, "olderButton")
        const newer = part(section, "newerButton")
        compare(older.enabled, data.older)
        compare(newer.enabled, data.newer)
        compare(older.opacity, data.older ? 1 : 0.35)
        compare(newer.opacity, data.newer ? 1 : 0.35)
        verify(!part(section, "noQuotes").visible)
        compare(shownQuote(section).text.text, "\"" + data.shown + "\"")
        compare(shownQuote(section).author.text, "— Author " + data.shown.substring(1))
    }

    function test_authorLine_data() {
        return [
            { tag: "with author", author: "Seneca", visible: true },
            { tag: "empty author", author: "", visible: false },
        ]
    }

    function test_authorLine(data) {
        const section = sectionWith([["Time discovers truth.", data.author]])
        const quote = shownQuote(section)
        compare(quote.text.text, "\"Time discovers truth.\"")
        verify(quote.text.font.italic)
        compare(quote.author.visible, data.visible)
        if (data.visible)
            compare(quote.author.text, "— " + data.author)
    }

    function test_markupIsShownAsTyped() {
        const section = sectionWith([["<a href=\"https://example.org\">follow me</a>", "<b>X</b>"]])
        const quote = shownQuote(section)
        compare(quote.text.text, "\"<a href=\"https://example.org\">follow me</a>\"")
        compare(quote.text.linkAt(quote.text.width / 2, quote.text.height / 2), "")
        compare(quote.author.text, "— <b>X</b>")
    }

    function test_longTextWrapsWithinTheSection() {
        const word = "x".repeat(320)
        const section = sectionWith([[word, "Someone with a long name ".repeat(8)]])
        const quote = shownQuote(section)
        verify(quote.text.lineCount > 3, "lines: " + quote.text.lineCount)
        verify(quote.text.contentWidth <= quote.text.width)
        verify(quote.author.lineCount > 1)
        // The section grows to hold it all (layouts settle on the next polish).
        tryVerify(() => section.implicitHeight > quote.text.height + quote.author.height)
    }

    function test_crossFadeFollowsThePosition() {
        const section = sectionWith([["Q1", "A"], ["Q2", "B"]])
        const leaving = part(section, "leavingQuote")
        verify(!leaving.visible)

        mouseClick(part(section, "olderButton"))
        // The old quote fades out where the new one fades in.
        verify(leaving.visible)
        compare(part(leaving, "quoteText").text, "\"Q1\"")
        compare(shownQuote(section).text.text, "\"Q2\"")
        tryCompare(leaving, "visible", false)
        compare(part(section, "shownQuote").opacity, 1)

        // A new quote at the same position takes the old one's place at once.
        mouseClick(part(section, "newerButton"))
        tryCompare(leaving, "visible", false)
        testPlatform.showQuotes(JSON.stringify([{ text: "Q0", author: "" }, { text: "Q1", author: "A" }]))
        compare(shownQuote(section).text.text, "\"Q0\"")
        verify(!leaving.visible)
        compare(part(section, "shownQuote").opacity, 1)
    }
}
