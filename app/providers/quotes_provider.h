#pragma once

#include "notifier.h"
#include "provider_scope.h"
#include "quote.h"
#include "stored_text.h"

#include <QCoro/QCoroTask>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

class PendingWrites;
class QNetworkAccessManager;

using QuoteListPtr = std::shared_ptr<const QuoteList>;

// The quote store's value: the kept quotations, newest first, and the one being shown.
struct QuotesState {
    QuoteListPtr quotes = std::make_shared<const QuoteList>(); // never null
    int index = 0; // 0 is the newest; may point past the end, see current()
    bool loading = false;

    // The shown quote: null for an empty list, else the one at `index` clamped to the list.
    QuotePtr current() const;
    QuotesState copyWith(std::optional<QuoteListPtr> quotes = std::nullopt,
                         std::optional<int> index = std::nullopt,
                         std::optional<bool> loading = std::nullopt) const;
};
using QuotesStatePtr = std::shared_ptr<const QuotesState>;

// The quotation service used when VANTEL_QUOTES_URL does not name another one.
extern const QUrl defaultQuotesService;
// The service named by VANTEL_QUOTES_URL, or the default one.
QUrl quotesServiceFromEnvironment();

// The quote store: keeps up to 20 fetched quotations under "vantel-quotes" and a position
// for browsing them. Fetching never fails loudly: a bad reply simply adds nothing.
class QuotesNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY stateChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY stateChanged)
    Q_PROPERTY(QString currentAuthor READ currentAuthor NOTIFY stateChanged)
public:
    static constexpr int maxFetched = 20;
    static constexpr std::chrono::milliseconds defaultTimeLimit{5000};
    // Far more than any quotation; a longer body is refused before it fills memory.
    static constexpr qint64 maxBodyBytes = 1024 * 1024;

    // `service` is the scheme, host and optional port (and path prefix) of the quotation
    // service; `timeLimit` bounds each whole response.
    QuotesNotifier(PendingWrites& writes, QUrl service,
                   std::chrono::milliseconds timeLimit = defaultTimeLimit);
    ~QuotesNotifier() override;

    const QuotesStatePtr& state() const { return state_; }
    const QUrl& service() const { return service_; }

    QCoro::Task<> load();
    QCoro::Task<> fetchNew();
    Q_INVOKABLE void goNewer();
    Q_INVOKABLE void goOlder();

    int count() const { return int(state_->quotes->size()); }
    int index() const { return state_->index; }
    bool hasCurrent() const { return state_->current() != nullptr; }
    QString currentText() const;
    QString currentAuthor() const;

private:
    QCoro::Task<> _prepend(QuotePtr quote);
    // One request to the service: the quote it gave, or nothing for any reply that has none.
    QCoro::Task<std::optional<Quote>> requestQuote();
    void setState(QuotesState next);

    StoredText stored_;
    QUrl service_;
    std::chrono::milliseconds timeLimit_;
    QNetworkAccessManager* network_ = nullptr; // made at the first fetch
    // False once the store is going away; fetches still running check it before touching the store.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QuotesStatePtr state_ = std::make_shared<const QuotesState>();
};

extern const Provider<QuotesNotifier> quotesProvider;

struct QuotesNotifierForeign {
    Q_GADGET
    QML_FOREIGN(QuotesNotifier)
    QML_NAMED_ELEMENT(QuotesNotifier)
    QML_SINGLETON
public:
    static QuotesNotifier* create(QQmlEngine* engine, QJSEngine*) {
        return qmlSingleton(engine, quotesProvider);
    }
};
