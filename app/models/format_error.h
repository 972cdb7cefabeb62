#pragma once

#include <stdexcept>

// Thrown by every reader of stored text. Callers treat it as "this text is
// not usable", so one type is enough; the message is for the log.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
