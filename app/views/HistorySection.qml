import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantel

// The completed tasks: a header line that opens and closes the list, with the count and
// "Clear all" while there is anything to clear.
Rectangle {
    id: section

    readonly property themeColours colours: look.colours
    readonly property int count: HistoryNotifier.count

    // Not stored: every start begins collapsed.
    property bool expanded: false

    // The part of the section on screen, in its own coordinates, as the panel's scroll shows it:
    // only the rows there (and a margin) are built. Outside a scroll, all of it.
    property real shownTop: 0
    property real shownHeight: Infinity

    // Every row is one line high, so the rows' extent is known without building them.
    readonly property real rowHeight: 30

    color: colours.surface
    implicitHeight: content.implicitHeight

    ThemePalette { id: look }

    ColumnLayout {
        id: content

        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: section.colours.divider
        }

        // The header line is one tap target; "Clear all" inside it takes its own taps.
        Item {
            id: header

            objectName: "historyHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Accessible.role: Accessible.Button
            Accessible.name: section.count > 0 ? qsTr("COMPLETED") + " " + section.count : qsTr("COMPLETED")
            // A toggle: checked while the list is open.
            Accessible.checkable: true
            Accessible.checked: section.expanded
            Accessible.onPressAction: section.expanded = !section.expanded
            // In the Tab order like the buttons, which it is to the keyboard too.
            activeFocusOnTab: true
            Keys.onSpacePressed: section.expanded = !section.expanded
            Keys.onReturnPressed: section.expanded = !section.expanded
            Keys.onEnterPressed: section.expanded = !section.expanded

            // A click toggles without taking the focus, so only the keyboard brings it here.
            FocusFrame { anchors.margins: 2; visible: header.activeFocus }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: section.expanded = !section.expanded
            }

            RowLayout {
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                spacing: 8

                Text {
                    //: The heading of the completed tasks' list, in capitals where the language has them.
                    text: qsTr("COMPLETED")
                    color: section.colours.muted
                    font { pixelSize: 11; bold: true; letterSpacing: 1.2 }
                    // Part of the header's own name.
                    Accessible.ignored: true
                }

                Rectangle {
                    objectName: "countBadge"
                    visible: section.count > 0
                    implicitWidth: Math.max(18, countText.implicitWidth + 10)
                    implicitHeight: 16
                    radius: height / 2
                    color: section.colours.accent

                    Text {
                        id: countText

                        objectName: "countText"
                        anchors.centerIn: parent
                        text: String(section.count)
                        color: section.colours.onAccent
                        font { pixelSize: 10; bold: true }
                        Accessible.ignored: true
                    }
                }

                Item { Layout.fillWidth: true }

                T.AbstractButton {
                    id: clearAll

                    objectName: "clearAllButton"
                    implicitWidth: implicitContentWidth
                    implicitHeight: implicitContentHeight
                    visible: section.count > 0
                    text: qsTr("Clear all")
                    // Reached by Tab; a click leaves the focus where it was.
                    focusPolicy: Qt.TabFocus
                    // A button to assistive technology: Qt Quick Controls set a button's role themselves.
                    Accessible.role: Accessible.Button
                    Accessible.onPressAction: clicked()
                    Accessible.name: text
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    contentItem: Text {
                        text: clearAll.text
                        color: section.colours.muted
                        font { pixelSize: 11; underline: true }
                        Accessible.ignored: true
                    }
                    // No confirmation; the section stays open or closed as it was.
                    onClicked: HistoryNotifier.clearHistory()

                    FocusFrame { visible: clearAll.visualFocus }
                }

                // Points right when closed and turns a quarter clockwise to point down.
                Item {
                    id: chevron

                    objectName: "chevron"
                    implicitWidth: 12
                    implicitHeight: 12
                    rotation: section.expanded ? 90 : 0
                    Accessible.ignored: true

                    Behavior on rotation {
                        NumberAnimation { duration: 200 }
                    }

                    LineIcon {
                        anchors.fill: parent
                        points: [Qt.point(4, 2), Qt.point(8, 6), Qt.point(4, 10)]
                        lineWidth: 1.5
                        color: section.colours.muted
                    }
                }
            }
        }

        // The rows, newest first; as tall as they are, scrolled by the panel.
        Item {
            id: body

            // The rows' part on screen, in the rows' own coordinates.
            readonly property real rowsTop: y + 4
            readonly property real rowsHeight: section.count * section.rowHeight
            readonly property real shownFrom: Math.max(0, Math.min(rowsHeight, section.shownTop - rowsTop))
            readonly property real shownTo: Math.max(shownFrom, Math.min(rowsHeight, section.shownTop + section.shownHeight - rowsTop))

            objectName: "historyBody"
            Layout.fillWidth: true
            Layout.preferredHeight: section.expanded && section.count > 0 ? rowsHeight + 4 : 0
            clip: true
            // Out of the accessibility tree once closed.
            visible: section.expanded || height > 0

            Behavior on Layout.preferredHeight {
                NumberAnimation { duration: 200; easing.type: Easing.Linear }
            }

            // A view as tall as the rows' part on screen, over that part, scrolled with it.
            ListView {
                id: historyList

                objectName: "historyList"
                y: 4 + body.shownFrom
                width: parent.width
                height: body.shownTo - body.shownFrom
                contentY: originY + body.shownFrom
                interactive: false
                // Rows built beyond the part on screen, for Tab and the panel's next scroll.
                displayMarginBeginning: 150
                displayMarginEnd: 150
                // No current row: the view would give it the focus, away from the control that has it.
                currentIndex: -1
                keyNavigationEnabled: false
                model: HistoryNotifier.items

                delegate: HistoryItemRow {
                    width: historyList.width
                    colours: section.colours
                    onDeleteClicked: HistoryNotifier.deleteItem(itemId)
                    onIndexChanged: Qt.callLater(ListOrder.restack, historyList.contentItem)
                    Component.onCompleted: Qt.callLater(ListOrder.restack, historyList.contentItem)
                }
            }
        }

        Item { Layout.preferredHeight: 8 }
    }

    // One completed task: green check, struck-through text, completion day, and a cross that
    // shows while the pointer is over the row.
    component HistoryItemRow: Item {
        id: row

        required property int index
        required property string itemId
        required property string text
        required property string dateText
        required property themeColours colours

        signal deleteClicked()

        implicitHeight: section.rowHeight

        HoverHandler { id: rowHover }

        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 12 }
            spacing: 10

            Rectangle {
                implicitWidth: 16
                implicitHeight: 16
                radius: 8
                color: row.colours.done
                Accessible.ignored: true

                LineIcon {
                    anchors.fill: parent
                    points: [Qt.point(4.5, 8.3), Qt.point(7, 10.8), Qt.point(11.5, 5.5)]
                    lineWidth: 1.6
                    color: row.colours.onAccent
                }
            }

            Text {
                id: label

                objectName: "historyText"
                Layout.fillWidth: true
                text: row.text
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: row.colours.softText
                font.pixelSize: 13
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                // The strike-through in the muted colour, as long as the text drawn.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(label.contentWidth, label.width)
                    height: 1
                    color: row.colours.muted
                }
            }

            Text {
                objectName: "historyDate"
                text: row.dateText
                textFormat: Text.PlainText
                color: row.colours.muted
                font.pixelSize: 11
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            T.AbstractButton {
                id: cross

                objectName: "historyDeleteButton"
                //: Deletes one completed task from the history.
                text: qsTr("Delete")
                Accessible.role: Accessible.Button
                Accessible.onPressAction: clicked()
                implicitWidth: 18
                implicitHeight: 18
                Accessible.name: text
                Accessible.description: row.text
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                // Only the cross fades: a fully transparent button would be hidden from
                // assistive technology, which has no hover to reveal it. The keyboard's focus
                // reveals it as the pointer does.
                contentItem: Item {
                    objectName: "historyDeleteCross"
                    opacity: rowHover.hovered || cross.visualFocus ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation { duration: 150 }
                    }

                    Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; rotation: 45; antialiasing: true; color: row.colours.accent }
                    Rectangle { anchors.centerIn: parent; width: 10; height: 1.5; radius: 0.75; rotation: -45; antialiasing: true; color: row.colours.accent }
                }
                onClicked: row.deleteClicked()

                FocusFrame { visible: cross.visualFocus }
            }
        }
    }
}
