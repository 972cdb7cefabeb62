#pragma once

#include <QIconEngine>
#include <QImage>
#include <QString>

// The status item as one picture for trays that show icons only (XEmbed): the icon with the title
// beside it, drawn for whatever slot the tray gives. A slot at least twice as wide as tall shows
// the icon and the title on a dark pill beside it; a narrower one shows the title over the icon,
// split over two lines if that reads larger ("25" over "00").
class TitleIconEngine : public QIconEngine {
public:
    TitleIconEngine(QImage icon, QString title);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

    // The slot that shows icon and title side by side at `height`. Every time text ("04:59",
    // "25:00") gets the same width, so the tray does not shift while the timer runs.
    static QSize wideSize(const QString& title, bool hasIcon, int height);
    static void draw(QPainter& painter, const QRect& rect, const QImage& icon, const QString& title);

private:
    QImage icon_;
    QString title_;
};
