#include "quote.h"

#include "format_error.h"
#include "json_codec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> Keys{"text", "author"};

QString optionalString(const json_codec::Member& member, const char* key, qsizetype index)
{
    using Kind = json_codec::Member::Kind;
    switch (member.kind) {
    case Kind::Missing:
    case Kind::Null:
        return QString();
    case Kind::String:
        return json_codec::toQString(member);
    case Kind::Other:
        break;
    }
    throw FormatError("quote " + std::to_string(index) + " \"" + key + "\" is not a string");
}

template <typename Text>
QuoteList readList(Text stored)
{
    using json_codec::Member;
    QuoteList quotes;
    json_codec::readObjects(stored, Keys, [&quotes](const Member* m, qsizetype index) {
        quotes.append(std::make_shared<Quote>(Quote{
            optionalString(m[0], "text", index),
            optionalString(m[1], "author", index),
        }));
    });
    return quotes;
}

} // namespace

nlohmann::ordered_json Quote::toJson() const
{
    auto object = nlohmann::ordered_json::object();
    object["text"] = text.toStdString();
    object["author"] = author.toStdString();
    return object;
}

QuoteList Quote::listFromJson(const QString& stored)
{
    return readList(QStringView(stored));
}

QuoteList Quote::listFromUtf8(QByteArrayView stored)
{
    return readList(stored);
}

QString Quote::listToJson(const QuoteList& quotes)
{
    qsizetype expected = 2;
    for (const QuotePtr& quote : quotes) {
        if (quote)
            expected += quote->text.size() + quote->author.size() + 24;
    }
    json_codec::Writer out(expected);
    out.ascii("[");
    bool first = true;
    for (const QuotePtr& quote : quotes) {
        if (!quote)
            continue;
        out.ascii(first ? "{\"text\":" : ",{\"text\":");
        first = false;
        out.string(quote->text);
        out.ascii(",\"author\":");
        out.string(quote->author);
        out.ascii("}");
    }
    out.ascii("]");
    return out.take();
}
