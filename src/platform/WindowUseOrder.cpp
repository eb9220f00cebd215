#include "platform/WindowUseOrder.h"

namespace {
// A bound on what is remembered; windows close and are forgotten long before.
constexpr qsizetype kRemembered = 512;
}

void WindowUseOrder::noteActive(quint32 window)
{
    if (window == 0 || (!m_recent.isEmpty() && m_recent.first() == window))
        return;
    m_recent.removeOne(window);
    m_recent.prepend(window);
    if (m_recent.size() > kRemembered)
        m_recent.removeLast();
}

void WindowUseOrder::keepOnly(const QSet<quint32>& live)
{
    m_recent.removeIf([&](quint32 window) { return !live.contains(window); });
}

qsizetype WindowUseOrder::rank(quint32 window, quint32 active) const
{
    if (window != 0 && window == active)
        return 0;
    const qsizetype at = m_recent.indexOf(window);
    return at < 0 ? neverActive : at + 1;
}
