#include "title_icon_engine.h"

#include <QFontMetrics>
#include <QGuiApplication>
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

QFont titleFont(int pixelSize) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(true);
    return font;
}

int iconSide(int height) {
    return qMax(1, height - 2 * margin);
}

// The widest of the title and a time text, so that times of any digits take the same room.
int textWidth(const QFont& font, const QString& title) {
    const QFontMetrics metrics(font);
    return qMax(metrics.horizontalAdvance(title), metrics.horizontalAdvance(u"00:00"_s));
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

void drawWide(QPainter& painter, const QRect& rect, const QImage& icon, const QString& title) {
    const int side = qMin(iconSide(rect.height()), 22);
    int left = rect.left() + margin;
    if (!icon.isNull()) {
        drawIcon(painter, QRect(left, rect.top() + (rect.height() - side) / 2, side, side), icon);
        left += side + gap;
    }
    const QRect pill(left, rect.top() + margin, rect.right() - margin - left + 1, rect.height() - 2 * margin);
    if (pill.width() <= 0 || title.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pillColour);
    painter.drawRoundedRect(pill, 4, 4);

    int pixelSize = qRound(rect.height() * 0.55);
    QFont font = titleFont(pixelSize);
    while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(title) > pill.width() - 2 * pillPadding)
        font = titleFont(--pixelSize);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(pill, Qt::AlignCenter | Qt::TextSingleLine, title);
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
    const int iconPart = hasIcon ? qMin(iconSide(height), 22) + gap : 0;
    const int text = textWidth(titleFont(qRound(height * 0.55)), title);
    return QSize(margin + iconPart + text + 2 * pillPadding + margin, height);
}
