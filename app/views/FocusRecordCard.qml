import QtQuick
import QtQuick.Layouts
import Vantel

// The focus record's card, centred below the line that opens it: focus minutes of the last
// seven days as bars (today's in the accent colour), the week's total and the tasks worked on
// most, and "Dismiss".
PanelCard {
    id: card

    signal dismiss()

    readonly property list<string> dayNames: FocusRecordNotifier.dayNames
    readonly property list<int> dayMinutes: FocusRecordNotifier.dayMinutes
    readonly property list<string> topTasks: FocusRecordNotifier.topTasks
    readonly property list<int> topTaskSessions: FocusRecordNotifier.topTaskSessions
    // The longest day fills the chart's height; an empty week draws no bars.
    readonly property int mostMinutes: Math.max(1, ...dayMinutes)

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height + 6 : 0
    width: 260

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            text: qsTr("Focus record")
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: card.colours.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        RowLayout {
            objectName: "chart"
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 6

            Repeater {
                model: card.dayNames.length

                DayColumn {
                    required property int index

                    name: card.dayNames[index]
                    minutes: card.dayMinutes[index] ?? 0
                    today: index === card.dayNames.length - 1
                    mostMinutes: card.mostMinutes
                    colours: card.colours
                }
            }
        }

        Text {
            objectName: "weekTotal"
            Layout.topMargin: 10
            text: qsTr("This week: %1").arg(FocusRecordNotifier.weekText)
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: card.colours.softText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            Layout.topMargin: 10
            visible: card.topTasks.length > 0
            text: qsTr("Worked on most")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: card.colours.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: card.topTasks.length

            TopTask {
                required property int index

                task: card.topTasks[index]
                sessions: card.topTaskSessions[index] ?? 0
                colours: card.colours
            }
        }

        Text {
            objectName: "dismissRecord"
            Layout.topMargin: 8
            textFormat: Text.PlainText
            text: qsTr("Dismiss")
            font.pixelSize: 11
            color: card.colours.muted
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: card.dismiss()

            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: card.dismiss() }
        }
    }

    // One day of the chart: its bar on the chart's floor, its name below; the hover and the
    // bar's accessible description give its minutes.
    component DayColumn: ColumnLayout {
        id: day

        required property string name
        required property int minutes
        required property bool today
        required property int mostMinutes
        required property themeColours colours
        readonly property string minutesText: qsTr("%n minutes", "", minutes)

        Layout.fillWidth: true
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 72

            HoverHandler { id: pointer }

            PanelToolTip {
                //: A weekday's bar in the focus record: "Mon: 50 minutes".
                text: qsTr("%1: %2").arg(day.name).arg(day.minutesText)
                visible: pointer.hovered
            }

            Rectangle {
                objectName: "bar"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 22)
                height: Math.round(parent.height * day.minutes / day.mostMinutes)
                radius: 3
                color: day.today ? day.colours.accent : day.colours.chartBar
                Accessible.role: Accessible.Graphic
                Accessible.name: day.name
                Accessible.description: day.minutesText
            }
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: day.name
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: day.today ? Font.DemiBold : Font.Normal
            color: day.today ? day.colours.accent : day.colours.muted
            Accessible.ignored: true
        }
    }

    // A task of the week with its session count.
    component TopTask: RowLayout {
        id: row

        required property string task
        required property int sessions
        required property themeColours colours
        //: Focus sessions of one task: "3 × 🍅".
        readonly property string sessionsText: qsTr("%n × 🍅", "", sessions)

        objectName: "topTask"
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: row.task
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: row.colours.softText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.description: row.sessionsText
        }

        Text {
            text: row.sessionsText
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: row.colours.muted
            Accessible.ignored: true
        }
    }
}
