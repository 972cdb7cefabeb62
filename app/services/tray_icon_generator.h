#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

// The tray icon: a 22 x 22 red ball with a soft white highlight at its upper left, as PNG bytes
// with transparency. Drawn anew at every start; throws std::runtime_error when encoding gives no data.
QCoro::Task<QByteArray> generateTrayIconPng();
