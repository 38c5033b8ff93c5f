// Song text with its marker characters written in ASCII, so tests can spell
// songs readably: [ ] a chord, { } a layout marker, | a page break.
#pragma once
#include <QChar>
#include <QString>

// The ASCII stand-ins replaced by the marker characters.
inline QString markers(QString s)
{
    s.replace(QLatin1Char('['), QChar(0x2039));
    s.replace(QLatin1Char(']'), QChar(0x203A));
    s.replace(QLatin1Char('{'), QChar(0x00AB));
    s.replace(QLatin1Char('}'), QChar(0x00BB));
    s.replace(QLatin1Char('|'), QChar(0x00B6));
    return s;
}

// The marker characters written back as their ASCII stand-ins.
inline QString ascii(QString s)
{
    s.replace(QChar(0x2039), QLatin1Char('['));
    s.replace(QChar(0x203A), QLatin1Char(']'));
    s.replace(QChar(0x00AB), QLatin1Char('{'));
    s.replace(QChar(0x00BB), QLatin1Char('}'));
    s.replace(QChar(0x00B6), QLatin1Char('|'));
    return s;
}
