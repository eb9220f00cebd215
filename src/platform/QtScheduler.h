#pragma once
#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <unordered_map>

// The real scheduler: the Qt event loop of the main thread. Each task is a
// timer of the scheduler's own, run from its timer event: no timer object
// to make and no deferred deletion to post (which would wake the loop once
// more) for each of the few a moving ring starts and stops every frame.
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
    void timerEvent(QTimerEvent* event) override;

private:
    struct Entry {
        TimerId id;
        bool repeat;
        // Shared, so that a task which cancels its own timer runs to its end.
        std::shared_ptr<Task> task;
    };
    TimerId start(double seconds, Task task, bool repeat);

    QElapsedTimer m_clock;
    TimerId m_nextId = 1;
    std::unordered_map<TimerId, int> m_qtTimers; // ours to Qt's
    std::unordered_map<int, Entry> m_entries; // by Qt's timer id
};
