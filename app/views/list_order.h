#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A list view appends each row it builds to its content, wherever the row stands in the list,
// and leaves a row where it was in the item tree when the row moves. Tab and screen readers
// follow the item tree, so the rows are put back in list order after every change.
class ListOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Orders the children of `content` that carry an "index" by it; the others keep their place.
    Q_INVOKABLE static void restack(QQuickItem* content);
};
