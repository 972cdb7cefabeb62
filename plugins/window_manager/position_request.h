#pragma once

class QWindow;

// Asks the window manager directly for the position the window already asks for, where the
// window manager ignores what a window asks: sway centres every floating X11 window when it maps
// it and whenever it asks to move (whatever its size hints say), and moves one only by its own
// command. sway also knows where its bars are, which X11 programs are not told: the window is
// kept out of them. Call after a show or a move. Does nothing elsewhere.
void requestPosition(QWindow& window);
