#include "tray_embedding.h"

// The portable build leaves docking to Qt alone.
bool embeddedInTray(const QWindow&) { return true; }
