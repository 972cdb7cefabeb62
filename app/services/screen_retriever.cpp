/*
 * Asks the screen plug-in over a method channel and turns its CBOR replies into Qt geometry. A
 * display list is taken whole or refused: one display without usable rectangles, or an empty list,
 * ends in MethodError. The pointer's position is optional, so a reply without numbers gives
 * nothing instead of an error.
 */
#include "screen_retriever.h"

#include "screen_retriever_channel.h"

#include <QCborArray>
#include <QCborMap>

using namespace Qt::StringLiterals;
namespace key = ScreenRetrieverChannel::key;

namespace {
// CBOR keeps integers and doubles apart, so 1920 and 1920.0 must both be let through.
bool isNumber(const QCborValue& value) { return value.isInteger() || value.isDouble(); }

// A missing map reads as an empty one, whose values are undefined and fail the number test. A
// width or height of zero or less gives nothing too: 1920 x 0 is refused.
std::optional<QRectF> rect(const QCborMap& display, QLatin1StringView position, QLatin1StringView size) {
    const QCborMap at = display.value(position).toMap();
    const QCborMap extent = display.value(size).toMap();
    const QCborValue values[] = {at.value(key::x), at.value(key::y), extent.value(key::width),
                                 extent.value(key::height)};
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
    : channel_(messenger, ScreenRetrieverChannel::name) {}

QCoro::Task<QList<ScreenArea>> ScreenRetriever::getAllDisplays() const {
    const QString method = ScreenRetrieverChannel::method::getAllDisplays;
    const QCborValue reply = co_await channel_.call(method);
    QList<ScreenArea> displays;
    // A reply of another shape reads as an empty array here and so ends at the no-screen error
    // below.
    for (const QCborValue& value : reply.toMap().value(key::displays).toArray()) {
        const QCborMap display = value.toMap();
        const std::optional<QRectF> frame = rect(display, key::position, key::size);
        const std::optional<QRectF> workArea = rect(display, key::visiblePosition, key::visibleSize);
        if (!frame || !workArea)
            throw MethodError(u"bad-reply"_s, u"getAllDisplays answered a display without its rectangles"_s);
        displays.append({*frame, *workArea});
    }
    if (displays.isEmpty())
        throw MethodError(u"no-screen"_s, u"getAllDisplays answered no display"_s);
    co_return displays;
}

QCoro::Task<std::optional<QPointF>> ScreenRetriever::getCursorScreenPoint() const {
    const QString method = ScreenRetrieverChannel::method::getCursorScreenPoint;
    const QCborMap point = (co_await channel_.call(method)).toMap();
    const QCborValue x = point.value(key::x), y = point.value(key::y);
    if (!isNumber(x) || !isNumber(y))
        co_return std::nullopt;
    co_return QPointF(x.toDouble(), y.toDouble());
}
