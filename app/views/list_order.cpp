/*
 * Sorts the indexed children by value, then stacks each directly after its predecessor.
 */
#include "list_order.h"

#include <algorithm>

void ListOrder::restack(QQuickItem* content) {
    if (!content)
        return;
    QList<std::pair<int, QQuickItem*>> rows;
    for (QQuickItem* item : content->childItems()) {
        const QVariant index = item->property("index");
        // Without this type check, a child lacking the property would convert to 0 and sort among
        // the first rows.
        if (index.metaType() == QMetaType::fromType<int>())
            rows.append({index.toInt(), item});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 1; i < rows.size(); ++i)
        rows[i].second->stackAfter(rows[i - 1].second);
}
