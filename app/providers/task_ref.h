#pragma once

#include "task.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// A task as QML hands it from a task row to the history store: the record itself, so its
// id and creation time cross over unchanged.
struct TaskRef {
    Q_GADGET
    QML_NAMED_ELEMENT(taskRef)
    QML_UNCREATABLE("Task rows hand these out")
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString text READ text)
public:
    TaskPtr task;

    QString id() const { return task ? task->id : QString(); }
    QString text() const { return task ? task->text : QString(); }
};
