/*
 * Tests method calls between the two ends of a MessengerConnection, from the encoded bytes up to
 * the channel. The codec tests work on bytes alone; the channel tests put a handler on the host
 * end and call from the app end under the same channel name. The last tests use the messenger
 * directly, to pin down in which order messages, replies and answers arrive and that they can be
 * delivered without an event loop.
 */
#include "binary_messenger.h"
#include "bounded_wait.h"
#include "method_channel.h"

#include <QCborArray>
#include <QCborMap>
#include <QTest>

class TestMethodChannel : public QObject {
    Q_OBJECT
private slots:
    void codecRoundTrip_data();
    void codecRoundTrip();
    void malformedRepliesAreRejected_data();
    void malformedRepliesAreRejected();
    void callsReachTheOtherEndWithTheirArguments();
    void everyKindOfReplyComesBack();
    void noHandlerIsAnError();
    void malformedMessageIsAnsweredWithAnError();
    void deliveryGoesThroughTheEventLoop();
    void whatIsUnderWayIsDeliveredWithoutTheLoop();
};

// The kind travels as an int, so the enum need not be known to the meta-type system;
// codecRoundTrip casts it back.
void TestMethodChannel::codecRoundTrip_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QCborValue>("value");
    QTest::newRow("success null") << int(MethodResponse::Kind::Success) << QCborValue(nullptr);
    QTest::newRow("success map") << int(MethodResponse::Kind::Success)
                                 << QCborValue(QCborMap{{QStringLiteral("x"), 1.5}, {QStringLiteral("ok"), true}});
    QTest::newRow("error") << int(MethodResponse::Kind::Error) << QCborValue(QStringLiteral("details"));
    QTest::newRow("not implemented") << int(MethodResponse::Kind::NotImplemented) << QCborValue(nullptr);
}

void TestMethodChannel::codecRoundTrip() {
    QFETCH(int, kind);
    QFETCH(QCborValue, value);
    MethodResponse response;
    switch (MethodResponse::Kind(kind)) {
    case MethodResponse::Kind::Success: response = MethodResponse::success(value); break;
    case MethodResponse::Kind::Error: response = MethodResponse::error("E1", "went wrong", value); break;
    case MethodResponse::Kind::NotImplemented: response = MethodResponse::notImplemented(); break;
    }
    const auto decoded = StandardMethodCodec::decodeResponse(StandardMethodCodec::encodeResponse(response));
    QVERIFY(decoded);
    QCOMPARE(int(decoded->kind), kind);
    // Only the fields that belong to a kind are compared; for not-implemented the kind is all
    // there is.
    if (response.kind == MethodResponse::Kind::Success)
        QCOMPARE(decoded->value, value);
    if (response.kind == MethodResponse::Kind::Error) {
        QCOMPARE(decoded->errorCode, QStringLiteral("E1"));
        QCOMPARE(decoded->errorMessage, QStringLiteral("went wrong"));
        QCOMPARE(decoded->errorDetails, value);
    }

    // A call goes through its own pair of functions. It does not depend on the row, so it is
    // simply repeated for each.
    const MethodCall call{QStringLiteral("setBounds"), QCborMap{{QStringLiteral("width"), 360.0}}};
    const auto back = StandardMethodCodec::decodeMethodCall(StandardMethodCodec::encodeMethodCall(call));
    QVERIFY(back);
    QCOMPARE(back->method, call.method);
    QCOMPARE(back->arguments, call.arguments);
}

void TestMethodChannel::malformedRepliesAreRejected_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length is given because of the zero byte inside; without it the array would end after
    // the first byte. Three escaped bytes and seven letters make 10.
    QTest::newRow("garbage") << QByteArray("\xff\x00\x13garbage", 10);
    QTest::newRow("not an array") << QCborValue(42).toCbor();
    // The first element tells the kind of reply, and 7 is none of them.
    QTest::newRow("unknown tag") << QCborValue(QCborArray{7, 1}).toCbor();
    QTest::newRow("short error") << QCborValue(QCborArray{1, QStringLiteral("E")}).toCbor();
    // A call starts with its method's name, so a number in that place must be refused.
    QTest::newRow("call without name") << QCborValue(QCborArray{1, 2}).toCbor();
}

void TestMethodChannel::malformedRepliesAreRejected() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!StandardMethodCodec::decodeResponse(bytes));
    // Each row must fail in both decoders, so a new row has to be invalid as a reply and as a
    // call.
    QVERIFY(!StandardMethodCodec::decodeMethodCall(bytes));
}

void TestMethodChannel::callsReachTheOtherEndWithTheirArguments() {
    MessengerConnection connection;
    MethodChannel host(connection.host(), QStringLiteral("c"));
    QList<MethodCall> received;
    host.setMethodCallHandler([&](const MethodCall& call, const MethodChannel::Respond& respond) {
        received.append(call);
        // Twice the argument, so the 42 checked below proves that the 21 arrived and that the
        // answer came from this handler.
        respond(MethodResponse::success(call.arguments.toMap().value(QStringLiteral("n")).toInteger() * 2));
    });
    MethodChannel app(connection.app(), QStringLiteral("c"));
    const QCborValue value = waitBounded(app.call(QStringLiteral("double"), QCborMap{{QStringLiteral("n"), 21}}));
    QCOMPARE(value.toInteger(), 42);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().method, QStringLiteral("double"));
}

void TestMethodChannel::everyKindOfReplyComesBack() {
    MessengerConnection connection;
    MethodChannel host(connection.host(), QStringLiteral("c"));
    host.setMethodCallHandler([](const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method == QLatin1String("fail"))
            respond(MethodResponse::error(QStringLiteral("E42"), QStringLiteral("broken")));
        else
            respond(MethodResponse::notImplemented());
    });
    MethodChannel app(connection.app(), QStringLiteral("c"));
    // invokeMethod hands back an error as an ordinary response, so its kind and code can be
    // compared without a try block.
    const MethodResponse failed = waitBounded(app.invokeMethod(QStringLiteral("fail")));
    QCOMPARE(failed.kind, MethodResponse::Kind::Error);
    QCOMPARE(failed.errorCode, QStringLiteral("E42"));
    QCOMPARE(waitBounded(app.invokeMethod(QStringLiteral("other"))).kind, MethodResponse::Kind::NotImplemented);

    // The throwing form turns both into MethodError.
    try {
        waitBounded(app.call(QStringLiteral("other")));
        // Reached only if call() returned normally; without it a missing exception would pass
        // unnoticed.
        QFAIL("no MethodError");
    } catch (const MethodError& error) {
        QCOMPARE(error.code, QStringLiteral("not-implemented"));
    }
}

// A call to a channel nobody handles must still be answered, with an error, rather than leave its
// caller waiting. waitBounded keeps the test from hanging if no answer comes.
void TestMethodChannel::noHandlerIsAnError() {
    MessengerConnection connection;
    MethodChannel app(connection.app(), QStringLiteral("nobody"));
    const MethodResponse response = waitBounded(app.invokeMethod(QStringLiteral("startBell")));
    QCOMPARE(response.kind, MethodResponse::Kind::Error);
    QCOMPARE(response.errorCode, QStringLiteral("channel-error"));
}

void TestMethodChannel::malformedMessageIsAnsweredWithAnError() {
    MessengerConnection connection;
    MethodChannel host(connection.host(), QStringLiteral("c"));
    bool reached = false;
    host.setMethodCallHandler([&](const MethodCall&, const MethodChannel::Respond& respond) {
        reached = true;
        respond(MethodResponse::success());
    });
    QByteArray reply;
    // Sent through the messenger itself, because a MethodChannel would encode the call properly
    // and never produce such bytes.
    connection.app().send(QStringLiteral("c"), QByteArray("not cbor at all"), [&](const QByteArray& r) { reply = r; });
    QTRY_VERIFY(!reply.isEmpty());
    // Checked after the reply has arrived, when the handler would already have run. The error must
    // therefore come from the channel and not from the handler.
    QVERIFY(!reached);
    const auto response = StandardMethodCodec::decodeResponse(reply);
    QVERIFY(response);
    QCOMPARE(response->kind, MethodResponse::Kind::Error);
}

// Neither direction may call straight through: send() returns before the handler runs, and the
// handler finishes before the sender sees the answer. Code on both ends can thus complete its own
// step without being re-entered.
void TestMethodChannel::deliveryGoesThroughTheEventLoop() {
    MessengerConnection connection;
    QStringList order;
    connection.host().setMessageHandler(QStringLiteral("c"), [&](const QByteArray&, BinaryMessenger::Reply reply) {
        order.append(QStringLiteral("handled"));
        reply(QByteArray("x"));
        order.append(QStringLiteral("replied"));
    });
    connection.app().send(QStringLiteral("c"), QByteArray("m"), [&](const QByteArray&) { order.append(QStringLiteral("answer")); });
    order.append(QStringLiteral("sent"));
    // Runs the event loop until the list matches. A direct delivery would put "handled" before
    // "sent", or "answer" before "replied", and the list would never match.
    QTRY_COMPARE(order, (QStringList{"sent", "handled", "replied", "answer"}));
}

// As when the event loop has ended with a write still on its way: no loop turns, yet the
// message, its reply and the message the reply sends in turn all arrive.
void TestMethodChannel::whatIsUnderWayIsDeliveredWithoutTheLoop() {
    MessengerConnection connection;
    QStringList order;
    connection.host().setMessageHandler(QStringLiteral("c"), [&](const QByteArray& message, BinaryMessenger::Reply reply) {
        order.append(QString::fromUtf8(message));
        reply(QByteArray("x"));
    });
    connection.app().send(QStringLiteral("c"), QByteArray("first"), [&](const QByteArray&) {
        order.append(QStringLiteral("answer"));
        // Sent while the first message is still being delivered, so the delivery must also pick up
        // what is added during its run. It has no reply callback, yet the handler replies to it
        // all the same.
        connection.app().send(QStringLiteral("c"), QByteArray("second"));
    });
    connection.deliverPending();
    // A plain comparison, because QTRY_COMPARE would turn the event loop and hide a message that
    // deliverPending left behind.
    QCOMPARE(order, (QStringList{"first", "answer", "second"}));
}

QTEST_GUILESS_MAIN(TestMethodChannel)
#include "tst_method_channel.moc"
