#include "quote_reply.h"

#include <nlohmann/json.hpp>

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Longer ones are no quotation: stored, they would go into the settings file at every write.
constexpr qsizetype maxTextLength = 1000;
constexpr qsizetype maxAuthorLength = 200;

// In characters, not code units: a pair of surrogates is one.
qsizetype characters(const QString& text) {
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

struct MediaType {
    QByteArray essence; // "type/subtype", lower case
    std::optional<QByteArray> charset;
};

MediaType parseContentType(const QByteArray& header) {
    MediaType media;
    const QList<QByteArray> parts = header.split(';');
    media.essence = parts.value(0).trimmed().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        media.charset = value;
    }
    return media;
}

std::optional<QStringConverter::Encoding> encodingNamed(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    // ASCII is a subset of ISO-8859-1, which the decoder knows under its own names.
    if (lower == "us-ascii" || lower == "ascii")
        return QStringConverter::Latin1;
    return QStringConverter::encodingForName(name.constData());
}

// The body as text: in the declared charset; JSON without one as UTF-8, anything else
// without a known one as ISO-8859-1. Nothing when the bytes are not valid in that charset.
std::optional<QString> decodeBody(const QByteArray& contentType, const QByteArray& body) {
    const MediaType media = parseContentType(contentType);
    std::optional<QStringConverter::Encoding> encoding;
    if (media.charset)
        encoding = encodingNamed(*media.charset);
    else if (media.essence == "application/json" || media.essence.endsWith("+json"))
        encoding = QStringConverter::Utf8;
    QStringDecoder decoder(encoding.value_or(QStringConverter::Latin1), QStringConverter::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A member of the reply: a string, or empty when missing or null; any other type refuses the reply.
std::optional<QString> stringMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return QString();
    if (!it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get_ref<const std::string&>()).trimmed();
}

} // namespace

std::optional<Quote> quoteFromReply(const QByteArray& contentType, const QByteArray& body) {
    std::optional<QString> text = decodeBody(contentType, body);
    if (!text)
        return std::nullopt;
    // The service writes apostrophes as \' inside its strings, which is no JSON escape.
    text->replace(u"\\'"_s, u"'"_s);
    const nlohmann::json document = nlohmann::json::parse(text->toStdString(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const std::optional<QString> quoteText = stringMember(document, "quoteText");
    const std::optional<QString> author = stringMember(document, "quoteAuthor");
    if (!quoteText || !author || quoteText->isEmpty() || characters(*quoteText) > maxTextLength ||
        characters(*author) > maxAuthorLength)
        return std::nullopt;
    return Quote{*quoteText, *author};
}
