#pragma once
#include <QLatin1String>
#include <QString>

// Gives a widget made in code its object name (the name tests and the help key find it
// by) and returns it, so that it can be named where it is made.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <class W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}
