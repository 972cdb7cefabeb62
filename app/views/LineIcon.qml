import QtQuick

// A small icon of straight strokes with round ends and joins through `points` (in the item), in
// order; a new stroke begins at each index in `breaks`. Painted once into a small image: lighter
// than a shape, and unlike turned rectangles, which the software renderer blurs, as sharp as a path.
Canvas {
    id: icon

    required property list<point> points
    property list<int> breaks: []
    required property real lineWidth
    required property color color

    Accessible.ignored: true

    onPointsChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = icon.color
        ctx.lineWidth = icon.lineWidth
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        for (let i = 0; i < icon.points.length; ++i) {
            const p = icon.points[i]
            if (i === 0 || icon.breaks.includes(i))
                ctx.moveTo(p.x, p.y)
            else
                ctx.lineTo(p.x, p.y)
        }
        ctx.stroke()
    }
}
