// The settings store is a text file the user may edit by hand: any content must
// load without crashing, give sane values and a recent list whose captions fit.
#include "HeadlessGuiApp.h"
#include "base/Settings.h"
#include "shell/CommandLine.h"
#include "shell/OlRecent.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    // The program reads the store with a GUI application running; QSettings may
    // build GUI types from values written as "@Variant(...)".
    ensureGuiApplication("fuzz_settings");
    static QTemporaryDir dir;
    static const bool redirected = [] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        return QDir().mkpath(dir.filePath(QStringLiteral("Zelvo Software")));
    }();
    if (!redirected)
        std::abort();
    {
        QFile f(dir.filePath(QStringLiteral("Zelvo Software/Cantorelle.ini")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    const Settings s = LoadSettings(*OpenSettingsStore(), QStringLiteral("/default"));
    if (!std::isfinite(s.HSCX) || !std::isfinite(s.VSCY))
        std::abort();

    OlRecent recent;
    recent.setMenuCount(4);
    recent.setName(QStringLiteral("Recent songbooks"));
    for (int i = 0; i < 4; ++i) {
        if (OlRecent::Abbreviate(recent.FileName(i)).size() > 30)
            std::abort();
        StartFileFromCommandLine(recent.FileName(i));
    }
    return 0;
}
