/*
 * Checks both outcomes of a Result, a value or a message, with helpers that fail on demand, for
 * plain, void and move-only payloads.
 */
#include "base/Result.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

Result<int> half(int n)
{
    if (n % 2 != 0)
        return Failure{QStringLiteral("%1 is odd.").arg(n)};
    return n / 2;
}

Result<void> check(bool good)
{
    if (!good)
        return Failure{QStringLiteral("Not good.")};
    return {};
}

} // namespace

TEST(Result, CarriesTheValueOrTheMessage)
{
    const auto even = half(8);
    ASSERT_TRUE(even.ok());
    EXPECT_EQ(*even, 4);
    EXPECT_TRUE(even.error().isEmpty());

    const auto odd = half(3);
    EXPECT_FALSE(odd);
    EXPECT_EQ(odd.error(), QStringLiteral("3 is odd."));
}

TEST(Result, VoidResultAndMoveOnlyValues)
{
    EXPECT_TRUE(check(true).ok());
    EXPECT_EQ(check(false).error(), QStringLiteral("Not good."));

    // A unique_ptr cannot be copied, so value() is called on an rvalue to move the pointer out.
    Result<std::unique_ptr<int>> owned(std::make_unique<int>(7));
    std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 7);
}
