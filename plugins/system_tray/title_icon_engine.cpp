#include "title_icon_engine.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {
const QColor pillColour = QColor::fromRgba(0xE61C1C1E);
const QColor textColour = Qt::white;
constexpr int margin = 1;
constexpr int gap = 3;
constexpr int pillPadding = 4;
// The icon is drawn for 22-pixel trays; taller slots centre it rather than blur it larger.
constexpr int largestIconSide = 22;

QFont titleFont(int pixelSize) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(true);
    return font;
}

// The icon's side beside the title: the slot's height inside its margins, at most its own size.
int iconSide(int height) {
    return qBound(1, height - 2 * margin, largestIconSide);
}

// The title is sized and drawn again every second while a countdown runs, each time measuring
// the same few texts: measuring shapes the text anew, so the widths are kept. This and the kept
// background below are only used by painting, which happens on the GUI thread.
int advance(const QFont& font, const QString& text) {
    static QHash<std::pair<QFont, QString>, int> widths;
    const std::pair<QFont, QString> key{font, text};
    if (const auto known = widths.constFind(key); known != widths.cend())
        return *known;
    if (widths.size() >= 64)
        widths.clear(); // titles of a long countdown are never asked for again
    return *widths.insert(key, QFontMetrics(font).horizontalAdvance(text));
}

// The widest of the title and a time text, so that times of any digits take the same room.
int textWidth(const QFont& font, const QString& title) {
    return qMax(advance(font, title), advance(font, u"00:00"_s));
}

void drawIcon(QPainter& painter, const QRect& target, const QImage& icon) {
    if (icon.isNull())
        return;
    const QImage scaled = icon.size() == target.size()
                              ? icon
                              : icon.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target.topLeft() + QPoint((target.width() - scaled.width()) / 2,
                                                (target.height() - scaled.height()) / 2),
                      scaled);
}

QRect pillRect(const QRect& rect, bool hasIcon) {
    const int left = rect.left() + margin + (hasIcon ? iconSide(rect.height()) + gap : 0);
    return QRect(left, rect.top() + margin, rect.right() - margin - left + 1, rect.height() - 2 * margin);
}

// The icon and the pill behind the title change only with the slot or the icon, the title every
// second: they are drawn once and then copied.
QImage wideBackground(const QSize& size, const QImage& icon, bool withPill, qreal pixelRatio) {
    static QImage last;
    static qint64 lastIconKey = 0;
    static bool lastWithPill = false;
    if (last.deviceIndependentSize().toSize() == size && last.devicePixelRatio() == pixelRatio &&
        lastIconKey == icon.cacheKey() && lastWithPill == withPill)
        return last;
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect rect(QPoint(0, 0), size);
    const int side = iconSide(rect.height());
    drawIcon(painter, QRect(margin, (rect.height() - side) / 2, side, side), icon);
    if (withPill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(pillColour);
        painter.drawRoundedRect(pillRect(rect, !icon.isNull()), 4, 4);
    }
    painter.end();
    last = image;
    lastIconKey = icon.cacheKey();
    lastWithPill = withPill;
    return last;
}

void drawWide(QPainter& painter, const QRect& rect, const QImage& icon, const QString& title) {
    const QRect pill = pillRect(rect, !icon.isNull());
    const bool withPill = pill.width() > 0 && !title.isEmpty();
    painter.drawImage(rect.topLeft(), wideBackground(rect.size(), icon, withPill, painter.device()->devicePixelRatio()));
    if (!withPill)
        return;
    int pixelSize = qRound(rect.height() * 0.55);
    QFont font = titleFont(pixelSize);
    int width = advance(font, title);
    while (pixelSize > 6 && width > pill.width() - 2 * pillPadding) {
        font = titleFont(--pixelSize);
        width = advance(font, title);
    }
    // Placed by hand rather than aligned in the pill: a one-line title needs no text layout.
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(QPoint(pill.left() + (pill.width() - width) / 2,
                            pill.top() + (pill.height() - metrics.height()) / 2 + metrics.ascent()),
                     title);
}

struct FittedTitle {
    QStringList lines;
    QFont font;
    QList<QRect> boxes; // each line's inked rectangle, relative to its baseline origin
    int height = 0;     // all lines with the gaps between them
};

constexpr int lineGap = 2;

FittedTitle measure(const QStringList& lines, int pixelSize) {
    FittedTitle fitted{lines, titleFont(pixelSize), {}, 0};
    const QFontMetrics metrics(fitted.font);
    for (const QString& line : lines) {
        fitted.boxes.append(metrics.tightBoundingRect(line));
        fitted.height += fitted.boxes.last().height();
    }
    fitted.height += lineGap * int(lines.size() - 1);
    return fitted;
}

// The title as one line, or split at its colon ("25" over "00") or its first space, whichever
// reads largest in `box`. Sizes are measured on the inked letters, not the font's line height.
FittedTitle fitTitle(const QString& title, const QSize& box) {
    QList<QStringList> candidates{{title}};
    if (const qsizetype colon = title.indexOf(QLatin1Char(':')); colon > 0 && colon < title.size() - 1)
        candidates.append({title.left(colon), title.mid(colon + 1)});
    if (const qsizetype space = title.indexOf(QLatin1Char(' ')); space > 0 && space < title.size() - 1)
        candidates.append({title.left(space), title.mid(space + 1)});
    FittedTitle best = measure({title}, 1);
    int bestSize = 0;
    for (const QStringList& lines : candidates) {
        for (int size = 2 * box.height(); size > bestSize; --size) {
            FittedTitle fitted = measure(lines, size);
            int widest = 0;
            for (const QRect& inked : fitted.boxes)
                widest = qMax(widest, inked.width());
            if (widest <= box.width() && fitted.height <= box.height()) {
                best = std::move(fitted);
                bestSize = size;
                break;
            }
        }
    }
    return best;
}

void drawCompact(QPainter& painter, const QRect& rect, const QImage& icon, const QString& title) {
    const int side = qMin(rect.width(), rect.height());
    drawIcon(
        painter,
        QRect(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side, side),
        icon);
    if (title.isEmpty())
        return;
    const FittedTitle fitted = fitTitle(title, rect.size() - QSize(2, 2));
    // White letters with a dark rim read on the red ball and on any tray colour.
    QPainterPath path;
    double top = rect.top() + (rect.height() - fitted.height) / 2.0;
    for (int i = 0; i < fitted.lines.size(); ++i) {
        const QRect& inked = fitted.boxes.at(i);
        const QPointF origin(rect.left() + (rect.width() - inked.width()) / 2.0 - inked.left(),
                             top - inked.top());
        path.addText(origin, fitted.font, fitted.lines.at(i));
        top += inked.height() + lineGap;
    }
    painter.setPen(QPen(pillColour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(textColour);
    painter.drawPath(path);
}
} // namespace

TitleIconEngine::TitleIconEngine(QImage icon, QString title)
    : icon_(std::move(icon))
    , title_(std::move(title)) {}

void TitleIconEngine::draw(QPainter& painter, const QRect& rect, const QImage& icon, const QString& title) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (rect.width() >= 2 * rect.height())
        drawWide(painter, rect, icon, title);
    else
        drawCompact(painter, rect, icon, title);
    painter.restore();
}

void TitleIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
    draw(*painter, rect, icon_, title_);
}

QPixmap TitleIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

QSize TitleIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // Drawn for any size: the slot is filled, never letterboxed.
    return size;
}

QIconEngine* TitleIconEngine::clone() const {
    return new TitleIconEngine(icon_, title_);
}

QString TitleIconEngine::key() const {
    return u"TitleIconEngine"_s;
}

QSize TitleIconEngine::wideSize(const QString& title, bool hasIcon, int height) {
    const int iconPart = hasIcon ? iconSide(height) + gap : 0;
    const int text = textWidth(titleFont(qRound(height * 0.55)), title);
    return QSize(margin + iconPart + text + 2 * pillPadding + margin, height);
}
