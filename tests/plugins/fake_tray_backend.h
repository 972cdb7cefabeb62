/*
 * Stands in for the platform's tray: the setters append every value they get, so a test sees order
 * and repeats, while bounds() and hostAvailable() answer from fields the test sets beforehand.
 */
#pragma once

#include "tray_backend.h"

#include <QStringList>

// Records what the tray plug-in asks the platform's status item to show.
class FakeBackend : public TrayBackend {
public:
    QStringList titles;
    QList<QImage> icons;
    QList<QList<TrayMenuEntry>> menus;
    int popUps = 0;
    std::optional<QRect> rect;
    bool host = true;

    void setTitle(const QString& title) override { titles.append(title); }
    void setIcon(const QImage& icon) override { icons.append(icon); }
    void setMenu(const QList<TrayMenuEntry>& entries) override { menus.append(entries); }
    void popUpMenu() override { ++popUps; }
    std::optional<QRect> bounds() const override { return rect; }
    bool hostAvailable() const override { return host; }
};
