// Feeds arbitrary replies to the quotation service's reader. The first line is the
// Content-Type header, the rest the body. Whatever arrives, reading never crashes, and a
// quote that comes back has text that is neither empty nor padded.
#include "quote_reply.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray contentType = newline < 0 ? input : input.left(newline);
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    const std::optional<Quote> quote = quoteFromReply(contentType, body);
    if (quote && (quote->text.isEmpty() || quote->text != quote->text.trimmed() ||
                  quote->author != quote->author.trimmed()))
        std::abort();
    return 0;
}
