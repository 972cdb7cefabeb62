/*
 * Reads and writes lists of quotations as JSON text. parseList() has already refused elements that
 * are not objects, so readList() goes straight to the members, and optionalString() supplies an
 * empty string where one is absent or null. Writing puts out both members regardless:
 * {"text":"Hi"} comes back as {"text":"Hi","author":""}.
 */
#include "quote.h"

#include "json_codec.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> Keys{"text", "author"};

// Only absence and null are forgiven; any other value goes to requireString(), which throws unless
// it is a string.
QString optionalString(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return QString();
    return json_codec::requireString(object, "quote", key);
}

QuoteList readList(const nlohmann::ordered_json& list) {
    QuoteList quotes;
    quotes.reserve(static_cast<qsizetype>(list.size()));
    for (const auto& object : list) {
        quotes.append(std::make_shared<Quote>(Quote{
            optionalString(object, "text"),
            optionalString(object, "author"),
        }));
    }
    return quotes;
}

} // namespace

nlohmann::ordered_json Quote::toJson() const {
    auto object = json_codec::objectWithRoom(2);
    object["text"] = text.toStdString();
    object["author"] = author.toStdString();
    return object;
}

QuoteList Quote::listFromJson(const QString& stored) {
    return readList(json_codec::parseList(QStringView(stored), Keys));
}

QuoteList Quote::listFromUtf8(QByteArrayView stored) {
    return readList(json_codec::parseList(stored, Keys));
}

QString Quote::listToJson(const QuoteList& quotes) {
    return json_codec::writeList(quotes);
}
