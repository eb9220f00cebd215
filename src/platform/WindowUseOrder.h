#pragma once
// The order in which a person last used windows: the active window first,
// then the others in the order they were last active, most recent first, and
// after them the windows never seen active, as the window manager stacks
// them. Window managers do not all restack a window they activate (fluxbox
// keeps its stacking list as it was), so the stacking order alone does not
// tell which of an application's windows the person works in; the changes of
// the active window do.

#include <QList>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <limits>

class WindowUseOrder {
public:
    // Notes that `window` is the active window now (0, none, is not noted).
    void noteActive(quint32 window);
    // Forgets every window not in `live` (closed, or no longer managed).
    void keepOnly(const QSet<quint32>& live);

    // Where `window` comes in the order when `active` is the active window:
    // 0 for the active one, then 1, 2, ... by how recently each was active;
    // `neverActive` for a window never seen active.
    qsizetype rank(quint32 window, quint32 active) const;
    static constexpr qsizetype neverActive = std::numeric_limits<qsizetype>::max();

    // Sorts `items`, given front to back as stacked, into the order of use;
    // `idOf` gives an item's window. Windows never seen active keep their
    // stacking order.
    template <typename T, typename IdOf> void sort(QList<T>& items, quint32 active, IdOf idOf) const
    {
        std::stable_sort(items.begin(), items.end(),
            [&](const T& a, const T& b) { return rank(idOf(a), active) < rank(idOf(b), active); });
    }

private:
    QList<quint32> m_recent; // most recently active first
};
