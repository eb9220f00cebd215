#include "platform/linux/X11KeepAbove.h"

#include "platform/linux/X11PanelHints.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdlib>
#include <xcb/xcb.h>

X11KeepAbove::~X11KeepAbove()
{
    if (m_watching && m_connection == X11PanelHints::qtConnection()) {
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &m_rootMask);
        xcb_flush(m_connection);
    }
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11KeepAbove::prepare(xcb_connection_t* c)
{
    if (!c || c == m_connection)
        return;
    const quint32 root = X11PanelHints::compositorSelection(c).root;
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_get_window_attributes_reply_t* reply
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    if (!reply)
        return;
    m_rootMask = reply->your_event_mask;
    std::free(reply);
    if (!m_connection)
        QCoreApplication::instance()->installNativeEventFilter(this);
    m_connection = c;
    m_root = root;
    m_windows.clear();
    m_watching = false;
}

void X11KeepAbove::keep(xcb_connection_t* c, quint32 window, bool keep)
{
    prepare(c);
    if (!m_connection || c != m_connection || !window)
        return;
    m_windows.removeAll(window);
    if (keep)
        m_windows << window;
    const bool watch = !m_windows.isEmpty();
    if (watch != m_watching) {
        m_watching = watch;
        const quint32 mask = m_rootMask | (watch ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : 0);
        xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    }
    // A window stacked over it before the notices were asked for is covered now.
    if (keep)
        raise();
    xcb_flush(c);
}

void X11KeepAbove::raise()
{
    const quint32 above = XCB_STACK_MODE_ABOVE;
    for (const quint32 window : std::as_const(m_windows))
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

bool X11KeepAbove::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (!m_connection || type != QByteArrayLiteral("xcb_generic_event_t"))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Every substructure notice names the parent, then the window, after the
    // sequence number.
    quint32 parent = 0, window = 0;
    bool restacks = false;
    switch (event->response_type & 0x7F) {
    case XCB_MAP_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
    case XCB_REPARENT_NOTIFY:
        restacks = true;
        [[fallthrough]];
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_GRAVITY_NOTIFY: {
        const auto* notice = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        parent = notice->event;
        window = notice->window;
        break;
    }
    default:
        return false;
    }
    if (parent != m_root || window == m_root)
        return false; // the root window's own, or a window's own structure notice
    if (restacks && m_watching && !m_windows.contains(window) && !m_raisePosted) {
        // Once the batch of notices at hand is read: a window manager taking
        // on many windows sends them by the hundred.
        m_raisePosted = true;
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                m_raisePosted = false;
                if (m_watching && m_connection) {
                    raise();
                    xcb_flush(m_connection);
                }
            },
            Qt::QueuedConnection);
    }
    // Only this watch asks for another window's notices on the root: Qt
    // would take a window's ConfigureNotify there for a change of the screens.
    return true;
}
