#include "window_manager/position_request.h"

// The window managers of the portable build place a window where it asks.
void requestPosition(QWindow&) {}
