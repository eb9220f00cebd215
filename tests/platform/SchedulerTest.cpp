#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>

#include "platform/QtScheduler.h"
#include <vector>

TEST(VirtualScheduler, RunsTasksInTimeOrderAndHonoursCancellation)
{
    VirtualScheduler s;
    std::vector<int> order;
    s.postAfter(0.5, [&] { order.push_back(2); });
    s.post([&] { order.push_back(1); });
    const auto cancelled = s.postAfter(0.2, [&] { order.push_back(99); });
    s.cancel(cancelled);
    int ticks = 0;
    Scheduler::TimerId rep = 0;
    rep = s.repeating(0.25, [&] {
        if (++ticks == 3)
            s.cancel(rep);
    });
    s.advance(0.3);
    EXPECT_EQ(order, (std::vector<int> { 1 }));
    s.advance(10);
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(ticks, 3);
    EXPECT_DOUBLE_EQ(s.now(), 10.3);
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(QtScheduler, RunsTasksOnTheEventLoopInOrderAndHonoursCancellation)
{
    // The same as the virtual scheduler, on the real loop: a task cancelling
    // its own repeating timer, or another task, runs to its end, and a
    // cancelled task never runs.
    QtScheduler s;
    std::vector<int> order;
    const Scheduler::TimerId later = s.postAfter(0.01, [&] { order.push_back(98); });
    s.post([&] {
        order.push_back(1);
        s.cancel(later);
    });
    s.post([&] { order.push_back(2); });
    s.cancel(s.post([&] { order.push_back(99); }));
    QEventLoop loop;
    int ticks = 0;
    Scheduler::TimerId rep = 0;
    rep = s.repeating(0.005, [&] {
        if (++ticks < 3)
            return;
        s.cancel(rep);
        s.post([&] { order.push_back(3); });
        s.post([&] { loop.quit(); });
    });
    loop.exec();
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(ticks, 3);
    // Cancelling what already ran, or twice, is harmless.
    s.cancel(rep);
    s.cancel(later);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 3);
}
