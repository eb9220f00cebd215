// Light, dark or the desktop's appearance, applied to the application palette.
// "system" asks the desktop portal for its colour scheme
// (org.freedesktop.appearance color-scheme: 1 dark, 2 light, 0 no preference)
// and follows its changes; without a portal it is light.
//
// The desktop's icon theme is the XSETTINGS manager's Net/IconThemeName (what
// GNOME's, Xfce's and MATE's settings daemons publish), else the GNOME
// setting (read through the portal) or KDE's kdeglobals, the current
// desktop's first, else what Qt's platform theme chose. Its changes are
// followed: the XSETTINGS manager's settings window (a new property value, or
// a new manager), the portal's SettingChanged for GNOME's setting, and a
// rewritten kdeglobals.

#include "platform/Appearance.h"
#include "platform/ApplicationIdentity.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/linux/X11Properties.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStyle>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");

QVariant unwrap(QVariant v)
{
    for (int i = 0; i < 4; ++i) {
        if (v.canConvert<QDBusVariant>() && v.typeId() == qMetaTypeId<QDBusVariant>())
            v = v.value<QDBusVariant>().variant();
        else if (v.typeId() == qMetaTypeId<QDBusArgument>()) {
            const auto arg = v.value<QDBusArgument>();
            if (arg.currentType() != QDBusArgument::VariantType)
                break;
            QDBusVariant inner;
            arg >> inner;
            v = inner.variant();
        } else
            break;
    }
    return v;
}

// Some desktops ship the portal; ask it once, with a short timeout.
std::optional<QVariant> portalSetting(const QString& group, const QString& key)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage msg
        = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    msg << group << key;
    const QDBusMessage reply = bus.call(msg, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return unwrap(reply.arguments().constFirst());
}

std::optional<bool> portalPrefersDark()
{
    const auto setting = portalSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"));
    if (!setting)
        return std::nullopt;
    const QVariant& value = *setting;
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return scheme == 1;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

QString xsettingsIconTheme()
{
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    if (xcb_connection_has_error(c))
        return {};
    auto atom = [c](const QByteArray& name) -> xcb_atom_t {
        const Reply<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t selection = atom("_XSETTINGS_S" + QByteArray::number(screen));
    const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
    if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE)
        return {};
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
    if (!owner || owner->owner == XCB_NONE)
        return {};
    const Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, owner->owner, settings, XCB_GET_PROPERTY_TYPE_ANY, 0, 256 * 1024), nullptr),
        &std::free);
    if (!property || property->format != 8)
        return {};
    const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(property.get())),
        xcb_get_property_value_length(property.get()));
    return X11Properties::xsettingsString(bytes, QStringLiteral("Net/IconThemeName")).value_or(QString());
}

QString gnomeIconTheme()
{
    const auto setting = portalSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("icon-theme"));
    return setting ? setting->toString() : QString();
}

QString kdeIconTheme()
{
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = folder + QStringLiteral("/kdeglobals");
        const SafeFile::Result file = SafeFile::read(path, ApplicationIdentity::maxEntryBytes);
        if (!file.ok()) {
            if (file.status != SafeFile::Status::missing)
                Log::write(QStringLiteral("Kelvaro: %1 not read: %2").arg(path, file.reason));
            continue;
        }
        QString theme
            = ApplicationIdentity::groups(file.bytes).value(QStringLiteral("Icons")).value(QStringLiteral("Theme"));
        if (!theme.isEmpty())
            return theme;
    }
    return {};
}

QStringList kdeglobalsFiles()
{
    QStringList out;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        out << folder + QStringLiteral("/kdeglobals");
    return out;
}

// Tells when the XSETTINGS settings may have changed: the manager rewrote its
// settings property, or a manager came or went. A connection of its own,
// read when the X server has something to say.
class XSettingsWatch final : public QObject {
public:
    explicit XSettingsWatch(std::function<void()> changed)
        : m_changed(std::move(changed))
    {
        int screenNumber = 0;
        m_conn = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_conn))
            return;
        auto atom = [this](const QByteArray& name) -> xcb_atom_t {
            const Reply<xcb_intern_atom_reply_t> r(
                xcb_intern_atom_reply(
                    m_conn, xcb_intern_atom(m_conn, 0, quint16(name.size()), name.constData()), nullptr),
                &std::free);
            return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        };
        m_selection = atom("_XSETTINGS_S" + QByteArray::number(screenNumber));
        m_settings = atom("_XSETTINGS_SETTINGS");
        m_manager = atom("MANAGER");
        auto it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        // A new manager announces itself to the root window's structure watchers.
        const quint32 rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, it.data->root, XCB_CW_EVENT_MASK, &rootMask);
        watchOwner();
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_conn), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { drain(); });
    }
    ~XSettingsWatch() override
    {
        delete m_notifier;
        if (m_conn)
            xcb_disconnect(m_conn);
    }

private:
    void watchOwner()
    {
        const Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(m_conn, xcb_get_selection_owner(m_conn, m_selection), nullptr), &std::free);
        m_owner = owner ? owner->owner : xcb_window_t(XCB_NONE);
        if (m_owner != XCB_NONE) {
            // The owner may be gone already: the error goes to the queue, and its
            // destruction, seen or not, is followed by a new manager's announcement.
            const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_conn, m_owner, XCB_CW_EVENT_MASK, &mask);
        }
        xcb_flush(m_conn);
    }

    void drain()
    {
        bool changed = false;
        while (xcb_generic_event_t* raw = xcb_poll_for_event(m_conn)) {
            const Reply<xcb_generic_event_t> event(raw, &std::free);
            switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(raw);
                changed = changed || (e->window == m_owner && e->atom == m_settings);
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(raw);
                if (e->type == m_manager && e->format == 32 && e->data.data32[1] == m_selection) {
                    watchOwner();
                    changed = true;
                }
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_destroy_notify_event_t*>(raw);
                if (e->window == m_owner && m_owner != XCB_NONE) {
                    watchOwner();
                    changed = true;
                }
                break;
            }
            default:
                break;
            }
        }
        if (xcb_connection_has_error(m_conn)) {
            m_notifier->setEnabled(false);
            return;
        }
        if (changed)
            m_changed();
    }

    std::function<void()> m_changed;
    xcb_connection_t* m_conn = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    xcb_atom_t m_selection = XCB_ATOM_NONE, m_settings = XCB_ATOM_NONE, m_manager = XCB_ATOM_NONE;
    xcb_window_t m_owner = XCB_NONE;
};

class QtAppearance final : public QObject, public Appearance {
    Q_OBJECT
public:
    void apply(AppearanceMode mode) override
    {
        m_mode = mode;
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app)
            return; // no application object yet
        bool dark = mode == AppearanceMode::dark;
        if (mode == AppearanceMode::system) {
            watchPortal();
            dark = portalPrefersDark().value_or(false);
        }
        m_dark = dark;
        if (dark)
            QApplication::setPalette(darkPalette());
        else
            QApplication::setPalette(app->style() ? app->style()->standardPalette() : QPalette());
    }

    bool isDark() const override { return m_dark; }

    QString iconThemeName() const override
    {
        QString theme = xsettingsIconTheme();
        const bool kde = ApplicationIdentity::currentDesktops().contains(QLatin1String("KDE"));
        if (theme.isEmpty())
            theme = kde ? kdeIconTheme() : gnomeIconTheme();
        if (theme.isEmpty())
            theme = kde ? gnomeIconTheme() : kdeIconTheme();
        if (theme.isEmpty() && QCoreApplication::instance())
            theme = QIcon::themeName();
        return theme;
    }

    void onIconThemeChange(std::function<void()> changed) override
    {
        m_iconThemeChanged = std::move(changed);
        if (!m_iconThemeChanged || m_xsettings)
            return;
        m_iconTheme = iconThemeName();
        m_xsettings = std::make_unique<XSettingsWatch>([this] { iconThemeMayHaveChanged(); });
        watchPortal();
        // kdeglobals is often replaced rather than written in place: the
        // watcher then lets go of it, and the new file is watched again.
        // Without one (most desktops but KDE's) there is nothing to watch,
        // and no watcher is made: its code would stay mapped for nothing.
        QStringList present;
        for (const QString& file : kdeglobalsFiles()) {
            if (QFileInfo::exists(file))
                present << file;
        }
        if (present.isEmpty())
            return;
        m_kdeglobals = new QFileSystemWatcher(present, this);
        connect(m_kdeglobals, &QFileSystemWatcher::fileChanged, this, [this](const QString& file) {
            if (QFileInfo::exists(file) && !m_kdeglobals->files().contains(file))
                m_kdeglobals->addPath(file);
            iconThemeMayHaveChanged();
        });
    }

private:
    void iconThemeMayHaveChanged()
    {
        const QString theme = iconThemeName();
        if (theme == m_iconTheme)
            return;
        Log::write(QStringLiteral("Kelvaro: the desktop's icon theme is now \"%1\"").arg(theme));
        m_iconTheme = theme;
        if (m_iconThemeChanged)
            m_iconThemeChanged();
    }

    void watchPortal()
    {
        if (m_watching || !QDBusConnection::sessionBus().isConnected())
            return;
        m_watching = QDBusConnection::sessionBus().connect(kPortalService, kPortalPath, kPortalSettings,
            QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    }

    AppearanceMode m_mode = AppearanceMode::system;
    bool m_dark = false;
    bool m_watching = false;
    std::function<void()> m_iconThemeChanged;
    QString m_iconTheme; // as last told
    std::unique_ptr<XSettingsWatch> m_xsettings;
    QFileSystemWatcher* m_kdeglobals = nullptr;

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant&)
    {
        if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme")
            && m_mode == AppearanceMode::system)
            apply(AppearanceMode::system);
        if (group == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("icon-theme"))
            iconThemeMayHaveChanged();
    }
};
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2d), base(0x1e, 0x1e, 0x20), text(0xec, 0xec, 0xee);
    const QColor disabled(0x80, 0x80, 0x84), highlight(0x3d, 0x7e, 0xe6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x48, 0x48, 0x4c));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x44));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x33));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6c, 0xa6, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xff));
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

std::shared_ptr<Appearance> makeDefaultAppearance() { return std::make_shared<QtAppearance>(); }

#include "QtAppearance.moc"
