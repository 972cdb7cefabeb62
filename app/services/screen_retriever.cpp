#include "screen_retriever.h"

#include <QCborArray>
#include <QCborMap>

using namespace Qt::StringLiterals;

namespace {
bool isNumber(const QCborValue& value) { return value.isInteger() || value.isDouble(); }

std::optional<QRectF> rect(const QCborMap& display, QLatin1StringView position, QLatin1StringView size) {
    const QCborMap at = display.value(position).toMap();
    const QCborMap extent = display.value(size).toMap();
    const QCborValue values[] = {at.value("x"_L1), at.value("y"_L1), extent.value("width"_L1),
                                 extent.value("height"_L1)};
    for (const QCborValue& value : values)
        if (!isNumber(value))
            return std::nullopt;
    const QRectF r(values[0].toDouble(), values[1].toDouble(), values[2].toDouble(), values[3].toDouble());
    if (r.isEmpty())
        return std::nullopt;
    return r;
}
} // namespace

ScreenRetriever::ScreenRetriever(BinaryMessenger& messenger)
    : channel_(messenger, u"screen_retriever"_s) {}

QCoro::Task<QList<ScreenArea>> ScreenRetriever::getAllDisplays() const {
    const QString method = u"getAllDisplays"_s;
    const QCborValue reply = co_await channel_.call(method);
    QList<ScreenArea> displays;
    for (const QCborValue& value : reply.toMap().value("displays"_L1).toArray()) {
        const QCborMap display = value.toMap();
        const std::optional<QRectF> frame = rect(display, "position"_L1, "size"_L1);
        const std::optional<QRectF> workArea = rect(display, "visiblePosition"_L1, "visibleSize"_L1);
        if (!frame || !workArea)
            throw MethodError(u"bad-reply"_s, u"getAllDisplays answered a display without its rectangles"_s);
        displays.append({*frame, *workArea});
    }
    if (displays.isEmpty())
        throw MethodError(u"no-screen"_s, u"getAllDisplays answered no display"_s);
    co_return displays;
}

QCoro::Task<std::optional<QPointF>> ScreenRetriever::getCursorScreenPoint() const {
    const QString method = u"getCursorScreenPoint"_s;
    const QCborMap point = (co_await channel_.call(method)).toMap();
    const QCborValue x = point.value("x"_L1), y = point.value("y"_L1);
    if (!isNumber(x) || !isNumber(y))
        co_return std::nullopt;
    co_return QPointF(x.toDouble(), y.toDouble());
}
