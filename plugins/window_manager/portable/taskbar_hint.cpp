#include "window_manager/taskbar_hint.h"

// The window's type is all the portable build asks for: on macOS and Windows a tool window has no
// taskbar or Dock entry of its own and an ordinary one has, and on Linux the window manager
// decides from the window's type.
void setTaskbarHint(QWindow&, bool) {}
