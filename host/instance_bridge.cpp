/*
 * Passes request lines from later starts to the app over a method channel and writes the answers
 * back to whoever asked. handle() queues requests until the app calls "ready"; after that run()
 * splits a line and starts one of three coroutines: a plain command, a single status, or a
 * followed status. Followers stay in a list that the app's "status" calls are shown to, and the
 * first one in and the last one out matter to the app, which is told when to stop reporting.
 */
#include "instance_bridge.h"

#include "instance_channel.h"
#include "single_instance.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The tray title, or every field of the status as one line of JSON.
QString statusLine(const QCborMap& status, bool json) {
    if (json)
        return QString::fromUtf8(QJsonDocument(status.toJsonObject()).toJson(QJsonDocument::Compact));
    // A status without a title gives an empty line.
    return status.value(InstanceChannel::key::title).toString();
}
} // namespace

InstanceBridge::InstanceBridge(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, InstanceChannel::name) {
    channel_.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
        if (call.method == InstanceChannel::method::ready) {
            // Set before the queue is run, so a request that arrives from now on goes straight to
            // run().
            ready_ = true;
            // exchange() empties the member before the loop, so a second "ready" runs nothing
            // twice. An entry is null when its request was destroyed while it waited.
            for (const QPointer<InstanceRequest>& request : std::exchange(waiting_, {})) {
                if (request)
                    run(request);
            }
        } else if (call.method == InstanceChannel::method::status) {
            const QCborMap status = call.arguments.toMap();
            for (Follower& follower : followers_)
                showStatus(follower, status);
        } else {
            // Returns at once, because the call would otherwise get the success below as a second
            // answer.
            respond(MethodResponse::notImplemented());
            return;
        }
        respond(MethodResponse::success());
    });
}

// The handler captures this object, so it is taken off the channel before the members go.
InstanceBridge::~InstanceBridge() {
    channel_.setMethodCallHandler({});
}

void InstanceBridge::handle(InstanceRequest* request) {
    // Before the app's start-up has ended, a toggle would be undone by start-up's own hiding of
    // the window, and the timer's title is not wired yet.
    if (ready_)
        run(request);
    else
        waiting_.append(request);
}

void InstanceBridge::run(InstanceRequest* request) {
    // split() yields at least one element even for an empty line, so constFirst() has something to
    // read.
    const QList<QByteArray> words = request->line().split(' ');
    const QString method = QString::fromUtf8(words.constFirst());
    if (method == InstanceChannel::method::status) {
        const bool json = words.contains("json");
        if (words.contains("follow"))
            follow(request, json);
        else
            status(request, json);
        return;
    }
    // "mode short" calls "mode" with "short"; "toggle" has no second word and calls with null.
    command(request, method,
            words.size() > 1 ? QCborValue(QString::fromUtf8(words[1])) : QCborValue(nullptr));
}

// The request may be destroyed while the app's answer is awaited. The QPointer, held by value in
// the coroutine, turns null then and is tested before use.
QCoro::Task<> InstanceBridge::command(QPointer<InstanceRequest> request, QString method,
                                      QCborValue argument) {
    const MethodResponse response = co_await channel_.invokeMethod(method, argument);
    if (!request)
        co_return;
    // The kind of answer decides the later start's exit status: 0 for success, 1 for an error from
    // the app, 2 for a method it does not know.
    switch (response.kind) {
    case MethodResponse::Kind::Success:
        request->finish(0);
        break;
    case MethodResponse::Kind::Error:
        request->finish(1, u"vantel: "_s + response.errorMessage);
        break;
    case MethodResponse::Kind::NotImplemented:
        request->finish(2, u"vantel: unknown request '%1'"_s.arg(method));
        break;
    }
}

QCoro::Task<> InstanceBridge::status(QPointer<InstanceRequest> request, bool json) {
    const MethodResponse response = co_await channel_.invokeMethod(InstanceChannel::method::status);
    if (!request)
        co_return;
    if (!response.isSuccess()) {
        request->finish(1, u"vantel: "_s + response.errorMessage);
        co_return;
    }
    request->print(statusLine(response.value.toMap(), json));
    request->finish(0);
}

QCoro::Task<> InstanceBridge::follow(QPointer<InstanceRequest> request, bool json) {
    // Listed before the app is asked, so a change reported ahead of the answer still reaches this
    // follower.
    followers_.append({request, json, {}});
    // The raw pointer is only compared with the list's entries in unfollow(), not dereferenced.
    connect(request, &InstanceRequest::closed, this, [this, gone = request.data()] { unfollow(gone); });
    // The app reports changes from now on, and answers with the status as it is.
    const MethodResponse response = co_await channel_.invokeMethod(InstanceChannel::method::follow, true);
    if (!request)
        co_return;
    if (!response.isSuccess()) {
        // Taken off the list first, so no further status is printed to a request that has
        // finished.
        unfollow(request);
        request->finish(1, u"vantel: "_s + response.errorMessage);
        co_return;
    }
    // Looked up again, since followers may have come or gone during the wait and a reference from
    // before could point elsewhere.
    for (Follower& follower : followers_) {
        if (follower.request == request)
            showStatus(follower, response.value.toMap());
    }
}

// Can be called twice for one request, after a failed follow and again when it closes. The second
// call removes nothing and so sends nothing. With two followers, the first to leave sends nothing
// either; the second sends false.
void InstanceBridge::unfollow(InstanceRequest* request) {
    const qsizetype removed =
        followers_.removeIf([request](const Follower& follower) { return follower.request == request; });
    // Nobody follows any more: the app stops reporting, so a running countdown costs nothing more.
    if (removed && followers_.isEmpty())
        channel_.invokeMethod(InstanceChannel::method::follow, false);
}

// The comparison is made on the formatted line: when seconds change but the title does not, a JSON
// follower gets a line and a title follower gets none.
void InstanceBridge::showStatus(Follower& follower, const QCborMap& status) {
    const QString line = statusLine(status, follower.json);
    if (!follower.request || line == follower.lastLine)
        return;
    follower.lastLine = line;
    follower.request->print(line);
}
