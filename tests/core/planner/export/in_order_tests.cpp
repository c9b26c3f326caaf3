// Work made on several cores comes back in its order, once each, whatever the count against the
// batch, and stops where its user says.
#include "core/planner/export/in_order.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <vector>

namespace planner {
namespace {

TEST(MakeInOrder, EveryItemOnceInItsOrder) {
  tbb::task_arena arena(4);
  for (const std::size_t count : {0, 1, 6, 7, 8, 23}) {
    std::vector<std::size_t> seen;
    bool finished = false;
    arena.execute([&] {
      finished = MakeInOrder<std::size_t>(
          count, 7, [](std::size_t i) { return i * i; },
          [&seen](std::size_t i, std::size_t&& square) {
            EXPECT_EQ(square, i * i);
            seen.push_back(i);
            return true;
          });
    });
    EXPECT_TRUE(finished);
    std::vector<std::size_t> expected(count);
    for (std::size_t i = 0; i < count; ++i) {
      expected[i] = i;
    }
    EXPECT_EQ(seen, expected) << count;
  }
}

TEST(MakeInOrder, StopsWhereItsUserSays) {
  std::vector<std::size_t> seen;
  EXPECT_FALSE(MakeInOrder<int>(
      100, 8, [](std::size_t) { return 0; },
      [&seen](std::size_t i, int&&) {
        seen.push_back(i);
        return i < 10;
      }));
  EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
}  // namespace planner
