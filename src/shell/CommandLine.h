#pragma once
#include <QString>
#include <QStringList>

// The whole argument text: the program's arguments (without the program name)
// joined with single spaces, so an unquoted path with spaces stays one path.
QString CommandLineText(const QStringList& arguments);

// The project file named by the argument text: one leading and then one
// trailing double quote removed. Empty when no argument was given.
QString StartFileFromCommandLine(const QString& text);

// path as an absolute, cleaned path against the current folder; empty stays empty.
QString absolutePath(const QString& path);
