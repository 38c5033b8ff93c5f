#pragma once
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// Points the per-user settings store at a fresh temporary folder for the life
// of the object, so that tests never read or write the real one.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

    // The store's file, for writing raw text into it or reading what was saved.
    QString iniPath() const
    {
        return m_dir.filePath(QStringLiteral("Zelvo Software/Cantorelle.ini"));
    }

    void writeIni(const QByteArray& text) const
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("Zelvo Software")));
        QFile f(iniPath());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text);
    }

    QByteArray readIni() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
