#pragma once
// Waiting for a condition in a GoogleTest test. Qt's QTRY_ macros report a timeout
// to QtTest's own result log and return quietly, so under GoogleTest a condition
// that never came true let the test pass; these fail the test instead. Like
// ASSERT_*, they return from the (void) function on failure.
#include <QTest>
#include <gtest/gtest.h>

#define WAIT_TRUE_MS(expr, ms)                                                                     \
    ASSERT_TRUE(QTest::qWaitFor([&]() { return bool(expr); }, ms)) << "waited in vain for: " #expr
#define WAIT_TRUE(expr) WAIT_TRUE_MS(expr, 5000)
#define WAIT_EQ(actual, expected)                                                                  \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&]() { return bool((actual) == (expected)); }, 5000));  \
        ASSERT_EQ(actual, expected);                                                               \
    } while (0)
