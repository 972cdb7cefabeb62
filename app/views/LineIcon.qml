import QtQuick

// A small icon of straight strokes with round ends and joins: each of `strokes` is a list of
// [x, y] points in the item, joined in order. Painted once into a small image: lighter than a
// shape, and unlike turned rectangles, which the software renderer blurs, as sharp as a path.
Canvas {
    id: icon

    required property var strokes
    required property real lineWidth
    required property color color

    Accessible.ignored: true

    onStrokesChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = icon.color
        ctx.lineWidth = icon.lineWidth
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        for (const points of icon.strokes) {
            ctx.moveTo(points[0][0], points[0][1])
            for (let i = 1; i < points.length; ++i)
                ctx.lineTo(points[i][0], points[i][1])
        }
        ctx.stroke()
    }
}
