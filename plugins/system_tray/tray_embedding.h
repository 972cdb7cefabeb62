#pragma once

class QWindow;

// Whether a tray has taken Qt's XEmbed icon window in: a tray embeds the window by reparenting it
// into its own. True where there is no XEmbed (other platforms, a portable build), so nothing
// waits for it there.
bool embeddedInTray(const QWindow& iconWindow);
