#pragma once

#include "notifier.h"
#include "provider_scope.h"

#include <QCoro/QCoroTask>

// Placeholder until the quotations land.
class QuotesNotifier : public Notifier {
    Q_OBJECT
public:
    QCoro::Task<> load() { co_return; }
    QCoro::Task<> fetchNew() { co_return; }
};

inline const Provider<QuotesNotifier> quotesProvider{[](ProviderScope&) { return new QuotesNotifier(); }};
