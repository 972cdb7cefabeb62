// Feeds arbitrary bytes to the readers of the stored task, history and quote lists: whatever
// the preference file holds, reading either gives a whole list or throws FormatError, and a
// list that was read writes back to text that reads again to the same length.
#include "format_error.h"
#include "history_item.h"
#include "quote.h"
#include "task.h"

#include <cstdint>
#include <cstdlib>

namespace {
template <class Read, class Write>
void roundTrip(QByteArrayView bytes, Read read, Write write) {
    try {
        const auto list = read(bytes);
        const auto again = read(write(list).toUtf8());
        if (again.size() != list.size())
            std::abort();
    } catch (const FormatError&) {
        // Refused whole: the caller falls back to an empty list.
    }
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
