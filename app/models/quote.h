#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

struct Quote;
using QuotePtr = std::shared_ptr<const Quote>;
using QuoteList = QList<QuotePtr>;

struct Quote {
    QString text;
    QString author;

    // Stored form: [{"text":"…","author":"…"},…], compact. Quotation files
    // are often written by hand, so a missing or null member reads as empty;
    // a member of any other type fails the whole read with FormatError.
    nlohmann::ordered_json toJson() const;
    static QuoteList listFromJson(const QString& stored);
    static QuoteList listFromUtf8(QByteArrayView stored);
    static QString listToJson(const QuoteList& quotes); // null entries are skipped
};
