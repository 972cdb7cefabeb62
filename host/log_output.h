#pragma once

// Sends the program's own log lines out as their exact texts, each beginning with its
// bracketed tag, while Qt's own lines keep their category in front.
void installLogOutput();
