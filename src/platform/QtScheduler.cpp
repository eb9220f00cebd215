#include "platform/QtScheduler.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The event that drains the posted tasks.
const QEvent::Type kDrainPosted = QEvent::Type(QEvent::registerEventType());
}

QtScheduler::QtScheduler() { m_clock.start(); }

QtScheduler::~QtScheduler()
{
    for (const auto& [qtId, timed] : m_timed)
        killTimer(qtId);
}

double QtScheduler::now() const { return double(m_clock.nsecsElapsed()) / 1e9; }

QDateTime QtScheduler::wallClock() const { return QDateTime::currentDateTimeUtc(); }

Scheduler::TimerId QtScheduler::post(Task task)
{
    const TimerId id = m_nextId++;
    m_posted.emplace_back(id, std::move(task));
    if (!std::exchange(m_drainQueued, true))
        QCoreApplication::postEvent(this, new QEvent(kDrainPosted));
    return id;
}

Scheduler::TimerId QtScheduler::postAfter(double seconds, Task task) { return start(seconds, std::move(task), false); }

Scheduler::TimerId QtScheduler::repeating(double seconds, Task task) { return start(seconds, std::move(task), true); }

Scheduler::TimerId QtScheduler::start(double seconds, Task task, bool repeat)
{
    const TimerId id = m_nextId++;
    const double ms = std::isfinite(seconds) ? std::max(0.0, seconds * 1000.0) : 0.0;
    const int qtId = startTimer(int(std::min(ms, 2.0e9)), Qt::PreciseTimer);
    if (qtId == 0)
        return id; // no event loop to run it: as a timer that never fires
    m_timed.emplace(qtId, Timed { id, std::make_shared<Task>(std::move(task)), repeat });
    m_timerOf.emplace(id, qtId);
    return id;
}

void QtScheduler::cancel(TimerId id)
{
    if (const auto it = m_timerOf.find(id); it != m_timerOf.end()) {
        killTimer(it->second);
        m_timed.erase(it->second);
        m_timerOf.erase(it);
        return;
    }
    // A posted task: the queue is in the order of the ids.
    const auto it = std::lower_bound(
        m_posted.begin(), m_posted.end(), id, [](const auto& entry, TimerId wanted) { return entry.first < wanted; });
    if (it != m_posted.end() && it->first == id)
        m_posted.erase(it);
}

bool QtScheduler::event(QEvent* event)
{
    if (event->type() == kDrainPosted) {
        drainPosted();
        return true;
    }
    return QObject::event(event);
}

void QtScheduler::drainPosted()
{
    m_drainQueued = false;
    // What a task posts gets an id from here on, and waits for the next turn.
    const TimerId posted = m_nextId;
    while (!m_posted.empty() && m_posted.front().first < posted) {
        Task task = std::move(m_posted.front().second);
        m_posted.pop_front();
        // A task may run a loop of its own (a modal dialog): the tasks after
        // it then run in that loop, as they would on any turn.
        if (!m_posted.empty() && !std::exchange(m_drainQueued, true))
            QCoreApplication::postEvent(this, new QEvent(kDrainPosted));
        task();
    }
}

void QtScheduler::timerEvent(QTimerEvent* event)
{
    const auto it = m_timed.find(event->timerId());
    if (it == m_timed.end()) {
        QObject::timerEvent(event);
        return;
    }
    const std::shared_ptr<Task> task = it->second.task;
    if (!it->second.repeat) {
        killTimer(it->first);
        m_timerOf.erase(it->second.id);
        m_timed.erase(it);
    }
    (*task)();
}

Scheduler& Scheduler::shared() { return Platform::installed().scheduler(); }
