#pragma once

#include "quote.h"

#include <QByteArray>

#include <optional>

// Reads the quotation service's reply: its Content-Type header and body. Gives the quote, or
// nothing when the body is not text in its declared charset, not a JSON object, has a member
// of the wrong type, has no quotation text, or a text over 1,000 or an author over 200 characters.
// Text and author come back trimmed.
std::optional<Quote> quoteFromReply(const QByteArray& contentType, const QByteArray& body);
