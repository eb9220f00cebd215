#pragma once
#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <deque>
#include <memory>
#include <unordered_map>

// The real scheduler: the Qt event loop of the main thread. Main thread only.
//
// A moving ring posts a task or two and runs its frame timer every refresh:
// no timer here is an object of its own. Posted tasks wait in one queue that
// a single posted event drains on the loop's next turn; timed tasks are the
// scheduler's own timers (one timer event each, no object made, connected,
// deleted later and destroyed for every task).
class QtScheduler final : public QObject, public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    double now() const override;
    QDateTime wallClock() const override;
    TimerId post(Task task) override;
    TimerId postAfter(double seconds, Task task) override;
    TimerId repeating(double seconds, Task task) override;
    void cancel(TimerId id) override;

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    TimerId start(double seconds, Task task, bool repeat);
    // Runs the tasks posted before this turn; those they post wait for the next.
    void drainPosted();

    struct Timed {
        TimerId id;
        std::shared_ptr<Task> task; // shared: a repeating task may cancel itself while it runs
        bool repeat;
    };

    QElapsedTimer m_clock;
    TimerId m_nextId = 1;
    std::deque<std::pair<TimerId, Task>> m_posted; // in the order posted (ids rising)
    bool m_drainQueued = false;
    std::unordered_map<int, Timed> m_timed; // by Qt's timer id
    std::unordered_map<TimerId, int> m_timerOf; // Qt's timer id of each timed task
};
