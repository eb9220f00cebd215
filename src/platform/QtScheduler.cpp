#include "platform/QtScheduler.h"

#include "platform/Platform.h"

#include <QTimerEvent>
#include <cmath>

QtScheduler::QtScheduler() { m_clock.start(); }

QtScheduler::~QtScheduler() = default; // Qt stops an object's timers with it

double QtScheduler::now() const { return double(m_clock.nsecsElapsed()) / 1e9; }

QDateTime QtScheduler::wallClock() const { return QDateTime::currentDateTimeUtc(); }

Scheduler::TimerId QtScheduler::post(Task task) { return start(0.0, std::move(task), false); }

Scheduler::TimerId QtScheduler::postAfter(double seconds, Task task) { return start(seconds, std::move(task), false); }

Scheduler::TimerId QtScheduler::repeating(double seconds, Task task) { return start(seconds, std::move(task), true); }

Scheduler::TimerId QtScheduler::start(double seconds, Task task, bool repeat)
{
    const TimerId id = m_nextId++;
    const double ms = std::isfinite(seconds) ? std::max(0.0, seconds * 1000.0) : 0.0;
    const int qtId = startTimer(int(std::min(ms, 2.0e9)), Qt::PreciseTimer);
    if (qtId == 0)
        return id; // no timer to be had: the task never runs, as a cancelled one
    m_qtTimers.emplace(id, qtId);
    m_entries.emplace(qtId, Entry { id, repeat, std::make_shared<Task>(std::move(task)) });
    return id;
}

void QtScheduler::timerEvent(QTimerEvent* event)
{
    const auto it = m_entries.find(event->timerId());
    if (it == m_entries.end()) {
        QObject::timerEvent(event);
        return;
    }
    const std::shared_ptr<Task> task = it->second.task;
    if (!it->second.repeat) {
        killTimer(it->first);
        m_qtTimers.erase(it->second.id);
        m_entries.erase(it);
    }
    (*task)();
}

void QtScheduler::cancel(TimerId id)
{
    const auto it = m_qtTimers.find(id);
    if (it == m_qtTimers.end())
        return;
    killTimer(it->second);
    m_entries.erase(it->second);
    m_qtTimers.erase(it);
}

Scheduler& Scheduler::shared() { return Platform::installed().scheduler(); }
