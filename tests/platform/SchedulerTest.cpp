#include "platform/QtScheduler.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>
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

TEST(QtScheduler, RunsPostsOnLaterTurnsInOrderAndTimersUntilCancelled)
{
    // The real event loop: posted tasks run in the order posted, never
    // within the turn that posts them (what a task posts waits for the next
    // turn); cancelled ones never run, whether cancelled before their turn
    // or by a task of the same turn; a repeating task may cancel itself.
    QtScheduler s;
    std::vector<int> order;
    s.post([&] {
        order.push_back(1);
        s.post([&] { order.push_back(4); });
    });
    Scheduler::TimerId late = 0;
    s.post([&] {
        order.push_back(2);
        s.cancel(late);
    });
    late = s.post([&] { order.push_back(99); });
    s.cancel(s.post([&] { order.push_back(98); }));
    s.post([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    QCoreApplication::sendPostedEvents(&s);
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3 }));

    int ticks = 0;
    bool once = false;
    Scheduler::TimerId rep = 0;
    rep = s.repeating(0.005, [&] {
        if (++ticks == 3)
            s.cancel(rep);
    });
    s.postAfter(0.01, [&] { once = true; });
    s.cancel(s.postAfter(0.001, [&] { order.push_back(97); }));
    QEventLoop loop;
    s.postAfter(0.1, [&] { loop.quit(); });
    loop.exec();
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(once);
}
