#pragma once
// Finding a window's parts by object name in widget tests.
#include <QLatin1String>
#include <QObject>
#include <gtest/gtest.h>

namespace testsupport {

// The child of parent named name, failing the test (and giving null) when there is none.
template <class T> T* child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no child named " << name;
    return found;
}

template <class T> T* child(const QObject* parent, const char* name)
{
    return child<T>(*parent, name);
}

} // namespace testsupport
