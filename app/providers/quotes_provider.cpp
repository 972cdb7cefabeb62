#include "quotes_provider.h"

#include "pending_writes.h"
#include "quote_reply.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString quotesKey = u"vantel-quotes"_s;
const QString requestPathAndQuery = u"/api/1.0/?method=getQuote&format=json&lang=en"_s;

// The slash is stripped because the appended path starts with one: a prefix of /proxy/ gives
// /proxy/api/1.0/ and not a double slash.
QUrl requestUrl(const QUrl& service) {
    return QUrl(service.toString(QUrl::StripTrailingSlash) + requestPathAndQuery, QUrl::StrictMode);
}

// Bounds one reply: aborts it once the whole response has taken longer than `timeLimit` or
// its body has grown past the cap. Both helpers die with the reply.
void guardReply(QNetworkReply* reply, std::chrono::milliseconds timeLimit) {
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(timeLimit);
    // Nothing reads the reply before it finishes, so bytesAvailable counts the whole body so far.
    // A body of exactly 1,048,576 bytes still passes.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > QuotesNotifier::maxBodyBytes)
            reply->abort();
    });
}

} // namespace

const QUrl defaultQuotesService{u"https://api.forismatic.com"_s};

// Only an unset or blank variable selects the default. Malformed text gives an invalid URL, as
// strict parsing does not repair it.
QUrl quotesServiceFromEnvironment() {
    const QString configured = qEnvironmentVariable("VANTEL_QUOTES_URL").trimmed();
    return configured.isEmpty() ? defaultQuotesService : QUrl(configured, QUrl::StrictMode);
}

const Provider<QuotesNotifier> quotesProvider{[](ProviderScope& scope) {
    return new QuotesNotifier(scope.read(pendingWritesProvider), quotesServiceFromEnvironment());
}};

QuotePtr QuotesState::current() const {
    if (quotes->isEmpty())
        return nullptr;
    // With 3 quotes an index of 5 shows the one at 2. The empty list is handled above because the
    // upper bound would be -1, below the lower one.
    return quotes->at(std::clamp<qsizetype>(index, 0, quotes->size() - 1));
}

// An omitted argument keeps the old value, while 0 and false count as given. The list is shared by
// pointer, not copied.
QuotesState QuotesState::copyWith(std::optional<QuoteListPtr> quotes, std::optional<int> index,
                                  std::optional<bool> loading) const {
    return QuotesState{quotes.value_or(this->quotes), index.value_or(this->index),
                       loading.value_or(this->loading)};
}

QuotesNotifier::QuotesNotifier(PendingWrites& writes, QUrl service, std::chrono::milliseconds timeLimit)
    : stored_(writes, quotesKey)
    , service_(std::move(service))
    , timeLimit_(timeLimit) {}

// The flag must fall before the aborts, so that a fetch resumed by one already sees that the store
// is going.
QuotesNotifier::~QuotesNotifier() {
    *alive_ = false;
    // Ends the fetches still waiting for the service, so none stays suspended for ever.
    if (network_) {
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            reply->abort();
    }
}

QString QuotesNotifier::currentText() const {
    const QuotePtr quote = state_->current();
    return quote ? quote->text : QString();
}

QString QuotesNotifier::currentAuthor() const {
    const QuotePtr quote = state_->current();
    return quote ? quote->author : QString();
}

void QuotesNotifier::setState(QuotesState next) {
    // Each call makes a new object, so the identity check in replaceState never matches and
    // watchers are notified even when the values are equal.
    replaceState(state_, std::make_shared<const QuotesState>(std::move(next)));
}

QCoro::Task<> QuotesNotifier::load() {
    // Outside the try below, so a failed read reaches the caller as an exception.
    const std::optional<QString> stored = co_await stored_.read();
    if (!stored)
        co_return;
    QuoteList quotes;
    try {
        quotes = Quote::listFromJson(*stored);
    } catch (const std::exception&) {
        // Unreadable text is left alone: the list starts empty and the next fetch replaces it.
        co_return;
    }
    setState(state_->copyWith(std::make_shared<const QuoteList>(std::move(quotes))));
}

QCoro::Task<> QuotesNotifier::fetchNew() {
    // The coroutine's own share keeps the flag readable after the store is destroyed.
    const std::shared_ptr<const bool> alive = alive_;
    setState(state_->copyWith(std::nullopt, std::nullopt, true));
    try {
        const std::optional<Quote> fetched = co_await requestQuote();
        if (*alive && fetched) {
            const QuotePtr quote = std::make_shared<const Quote>(*fetched);
            co_await _prepend(quote);
        }
    } catch (...) {
        // Every failure is silent: the list simply does not grow.
    }
    // Checked again because _prepend also waits, for the write. The position returns to the newest
    // quote even when nothing was added.
    if (*alive)
        setState(state_->copyWith(std::nullopt, 0, false));
}

QCoro::Task<std::optional<Quote>> QuotesNotifier::requestQuote() {
    if (!network_)
        network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(requestUrl(service_));
    // Exactly one GET: a redirect is an answer like any other that is not 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Nothing beyond what every request carries: no cookies kept from earlier replies.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A new quotation at every opening: the manager has no cache, so every request goes to the
    // service. (Asking for the network explicitly would add Cache-Control and Pragma headers.)

    QPointer<QNetworkReply> reply = network_->get(request);
    guardReply(reply, timeLimit_);
    QNetworkReply* awaited = reply;
    co_await awaited;
    if (!reply)
        co_return std::nullopt;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        co_return std::nullopt;
    const QByteArray body = reply->readAll();
    if (body.size() > maxBodyBytes)
        co_return std::nullopt;
    co_return quoteFromReply(reply->rawHeader("Content-Type"), body);
}

QCoro::Task<> QuotesNotifier::_prepend(QuotePtr quote) {
    // Read, change and set with no wait in between, so overlapping fetches keep each other's quotes.
    QuoteList quotes = *state_->quotes;
    // Compares the text alone, so the same words under another author count as known. A known
    // quote keeps its place and nothing is written.
    const bool known = std::any_of(quotes.cbegin(), quotes.cend(), [&quote](const QuotePtr& kept) {
        return kept && kept->text == quote->text;
    });
    if (known)
        co_return;
    quotes.prepend(quote);
    // With 20 kept, the new quote makes 21 and the oldest drops out.
    if (quotes.size() > maxFetched)
        quotes.removeLast();
    // Serialised first, because the next line moves the list away.
    const QString stored = Quote::listToJson(quotes);
    setState(state_->copyWith(std::make_shared<const QuoteList>(std::move(quotes))));
    co_await stored_.write(stored);
}

void QuotesNotifier::goNewer() {
    if (state_->index <= 0)
        return;
    setState(state_->copyWith(std::nullopt, state_->index - 1));
}

// With 3 quotes it stops at index 2. For an empty list the signed size gives -1, so index 0
// already returns.
void QuotesNotifier::goOlder() {
    if (state_->index >= state_->quotes->size() - 1)
        return;
    setState(state_->copyWith(std::nullopt, state_->index + 1));
}
