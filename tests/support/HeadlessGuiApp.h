// The QGuiApplication that fuzz targets and benchmarks need for fonts and documents.
// Their main belongs to libFuzzer or Google Benchmark, so it is made on first use.
#pragma once

#include <QGuiApplication>

// Makes an offscreen QGuiApplication called `name` unless one exists. It is never
// destroyed: tearing it down from an exit handler, after Qt's own statics, crashes.
inline void ensureGuiApplication(const char* name)
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QByteArray appName(name);
    static int argc = 1;
    static char* argv[] = {appName.data(), nullptr};
    new QGuiApplication(argc, argv);
}
