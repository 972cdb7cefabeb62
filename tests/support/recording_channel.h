#pragma once

#include "method_channel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

// A host-side fake of one plug-in channel: records every call the app makes, in order, and
// answers from a table (success with null unless told otherwise).
class RecordingChannel : public QObject {
    Q_OBJECT
public:
    RecordingChannel(BinaryMessenger& hostEnd, QString name, QObject* parent = nullptr);

    const QString& name() const { return channel_.name(); }

    QList<MethodCall> calls;

    // Names of the recorded calls, in order.
    QStringList methods() const;
    // The recorded calls' argument keys, sorted, as "method(key1,key2)" strings.
    QStringList signatures() const;
    void clear() { calls.clear(); }

    // Fixed answer for one method.
    void setResponse(const QString& method, MethodResponse response);
    // Answer computed per call; overrides the table.
    std::function<MethodResponse(const MethodCall&)> responder;

    // Sends a call from the host to the app on this channel (an event) and waits for the answer.
    QCoro::Task<MethodResponse> send(QString method, QCborValue arguments = QCborValue(nullptr));

private:
    MethodChannel channel_;
    QHash<QString, MethodResponse> responses_;
};

// The preference store's channel with the texts kept in memory.
class FakePreferences : public RecordingChannel {
    Q_OBJECT
public:
    explicit FakePreferences(BinaryMessenger& hostEnd, QObject* parent = nullptr);

    QHash<QString, QString> values;
    // Writes in the order they arrived, as "key=value".
    QStringList writes;
    bool failWrites = false;
    bool failReads = false;
};
