#pragma once

// Sends the program's own log lines out as their exact texts, each beginning with its
// bracketed tag, while Qt's own lines keep their category in front. A QT_MESSAGE_PATTERN of
// the user's own is left to show every category.
void installLogOutput();
