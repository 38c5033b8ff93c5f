#pragma once
#include <QString>

struct CommandRow;

// The sentence the status bar shows while the pointer is on a command's menu item
// or toolbar button. Every command of the tables has one; a row of no known name
// falls back on its tip, else its caption without the access key.
QString commandHint(const CommandRow& row);
