// Feeds arbitrary bytes to the readers of the stored task, history and quote lists: whatever
// the preference file holds, reading either gives a whole list or throws FormatError, and a
// list that was read writes back to text that reads again and writes back to the same text.
#include "format_error.h"
#include "history_item.h"
#include "quote.h"
#include "task.h"

#include <cstdint>
#include <cstdlib>

namespace {
template <class Read, class Write>
void roundTrip(QByteArrayView bytes, Read read, Write write) {
    decltype(read(bytes)) list;
    try {
        list = read(bytes);
    } catch (const FormatError&) {
        return; // Refused whole: the caller falls back to an empty list.
    }
    // From here on nothing may throw: what was written must read again.
    const QString written = write(list);
    if (write(read(written.toUtf8())) != written)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    roundTrip(bytes, Task::listFromUtf8, Task::listToJson);
    roundTrip(bytes, HistoryItem::listFromUtf8, HistoryItem::listToJson);
    roundTrip(bytes, Quote::listFromUtf8, Quote::listToJson);
    // The text form goes through the same reader after decoding.
    try {
        Task::listFromJson(QString::fromUtf8(bytes));
    } catch (const FormatError&) {
    }
    return 0;
}
