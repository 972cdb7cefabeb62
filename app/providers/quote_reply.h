#pragma once

#include "quote.h"

#include <QByteArray>

#include <optional>

// Reads the quotation service's reply: its Content-Type header and body. Gives the quote, or
// nothing when the body is not text in its declared charset, not a JSON object, has a member
// of the wrong type, or has no quotation text. Text and author come back trimmed.
std::optional<Quote> quoteFromReply(const QByteArray& contentType, const QByteArray& body);
