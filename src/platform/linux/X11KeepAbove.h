#pragma once
// Keeps windows of the Qt application at the top of the stacking order while
// asked. The windows bypass the window manager, so nothing else raises them:
// a window mapped or raised after them (a window manager taking on many new
// windows at once stacks each new frame on top) would cover them. While any
// window is kept, the root window's substructure notices are followed on
// Qt's connection, and after each batch of them that maps, moves, restacks or
// reparents a window of another kind the kept windows are raised again.

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QtGlobal>

struct xcb_connection_t;

class X11KeepAbove final : public QAbstractNativeEventFilter {
public:
    X11KeepAbove() = default;
    ~X11KeepAbove() override;
    X11KeepAbove(const X11KeepAbove&) = delete;
    X11KeepAbove& operator=(const X11KeepAbove&) = delete;

    // Learns what Qt selected on the root window (one round trip, once), so
    // that keeping a window later asks nothing of the server on the way to a
    // ring's first frame.
    void prepare(xcb_connection_t* connection);
    // Starts or stops keeping `window` on top of every other window.
    void keep(xcb_connection_t* connection, quint32 window, bool keep);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void raise();
    xcb_connection_t* m_connection = nullptr; // once prepared
    quint32 m_root = 0;
    quint32 m_rootMask = 0; // Qt's own selection on the root window
    QList<quint32> m_windows;
    bool m_watching = false; // substructure notices selected
    bool m_raisePosted = false;
    QObject m_context; // the posted raise goes with this
};
