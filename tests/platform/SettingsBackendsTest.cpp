#include "core/AppSettings.h"
#include "platform/Appearance.h"
#include "platform/LoginItem.h"
#include "platform/Screens.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QSemaphore>
#include <QThread>
#include <QTest>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QScreen>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

std::shared_ptr<LoginItem> makeDefaultLoginItem();
std::shared_ptr<Appearance> makeDefaultAppearance();
std::shared_ptr<Screens> makeDefaultScreens();

namespace {
QString autostartFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/kelvaro.desktop");
}
}

TEST(XdgLoginItemTest, AutostartEntryIsWrittenReadAndRemoved)
{
    QFile::remove(autostartFile());
    auto item = makeDefaultLoginItem();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(item->registerItem());
    EXPECT_TRUE(item->isEnabled());
    QFile f(autostartFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nType=Application\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"") + QCoreApplication::applicationFilePath()));

    // An entry the desktop's own settings switched off does not count.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Hidden=true\n");
    f.close();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(item->registerItem()); // rewritten without Hidden
    EXPECT_TRUE(item->isEnabled());
    // GNOME's own switch turns it off as well.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("X-GNOME-Autostart-enabled=false\n");
    f.close();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(item->registerItem());
    EXPECT_TRUE(item->isEnabled());
    // Hidden in another group is not ours to read.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("[Desktop Action x]\nHidden=true\n");
    f.close();
    EXPECT_TRUE(item->isEnabled());

    EXPECT_FALSE(item->unregisterItem());
    EXPECT_FALSE(QFile::exists(autostartFile()));
    EXPECT_FALSE(item->unregisterItem()); // nothing to remove is no error
}

TEST(QtScreensTest, QtGeometryConvertsToYUpAndBack)
{
    auto screens = makeDefaultScreens();
    const auto main = screens->mainScreen();
    ASSERT_TRUE(main);
    ASSERT_FALSE(screens->screens().isEmpty());
    EXPECT_EQ(screens->screens().first().frame, main->frame);
    const QRect qtGeometry = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(screens->flipHeight(), qtGeometry.y() + qtGeometry.height());
    // The primary display's bottom-left corner is the y-up origin row.
    EXPECT_EQ(main->frame, QRectF(qtGeometry.x(), 0, qtGeometry.width(), qtGeometry.height()));
    const QRectF topLeftQt(10, 20, 100, 50);
    const QRectF yUp = screens->fromQt(topLeftQt);
    EXPECT_EQ(yUp, QRectF(10, screens->flipHeight() - 70, 100, 50));
    EXPECT_EQ(screens->toQt(yUp), topLeftQt);
    EXPECT_EQ(screens->toQt(screens->fromQt(QPointF(3, 4))), QPointF(3, 4));
}

TEST(QtAppearanceTest, DarkAndLightChangeTheApplicationPalette)
{
    auto appearance = makeDefaultAppearance();
    appearance->apply(AppearanceMode::dark);
    EXPECT_TRUE(appearance->isDark());
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 100);
    appearance->apply(AppearanceMode::light);
    EXPECT_FALSE(appearance->isDark());
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 150);
    // Without a desktop portal answering, following the desktop means light.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        appearance->apply(AppearanceMode::system);
        EXPECT_FALSE(appearance->isDark());
    }
}

namespace {
// A stand-in for the desktop portal's settings interface, served from its own
// thread and bus connection so that the blocking call from the main thread
// travels over the real bus.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;
public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        // The portal answers a variant holding a variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme))));
    }
};
}

TEST(QtAppearanceTest, SystemFollowsTheDesktopPortal)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop")))
        GTEST_SKIP() << "a real desktop portal is running";
    QThread thread;
    FakePortalSettings portal;
    portal.moveToThread(&thread);
    thread.start();
    QSemaphore ready;
    bool registered = false;
    QMetaObject::invokeMethod(&portal, [&] {
        auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
        registered = bus.registerObject(
                         QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportAllSlots)
            && bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
        ready.release();
    });
    ready.acquire();
    ASSERT_TRUE(registered);

    auto appearance = makeDefaultAppearance();
    appearance->apply(AppearanceMode::system);
    EXPECT_TRUE(appearance->isDark());
    portal.scheme = 2;
    appearance->apply(AppearanceMode::system);
    EXPECT_FALSE(appearance->isDark());

    // A change of the desktop's scheme is followed while "system" is chosen.
    portal.scheme = 1;
    QMetaObject::invokeMethod(&portal, [&] {
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u)));
        QDBusConnection(QStringLiteral("fake-portal")).send(changed);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance->isDark(); }, 5000));

    QMetaObject::invokeMethod(&portal, [&] {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
        ready.release();
    });
    ready.acquire();
    thread.quit();
    thread.wait();
}

// The desktop's XSETTINGS manager (played here by the test, on the real X
// display) switches its icon theme: the appearance tells its observer once,
// and names the new theme; a rewrite that keeps the theme tells nothing.
TEST(QtAppearanceTest, AChangeOfTheXSettingsIconThemeIsTold)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        GTEST_SKIP() << "the X display cannot be reached";
    }
    auto atom = [c](const QByteArray& name) {
        xcb_intern_atom_reply_t* r
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t selection = atom("_XSETTINGS_S" + QByteArray::number(screenNumber));
    const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
    xcb_get_selection_owner_reply_t* owner
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (owned) {
        xcb_disconnect(c);
        GTEST_SKIP() << "the desktop runs an XSETTINGS manager";
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_window_t manager = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, manager, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    auto publish = [&](const QByteArray& theme, quint32 serial) {
        QByteArray bytes;
        auto card = [&](quint32 v, int size) {
            for (int i = 0; i < size; ++i)
                bytes += char((v >> (8 * i)) & 0xff); // least significant byte first
        };
        const QByteArray name = "Net/IconThemeName";
        card(0, 1);
        bytes += QByteArray(3, '\0');
        card(serial, 4);
        card(1, 4);
        card(1, 1); // a string
        card(0, 1);
        card(quint32(name.size()), 2);
        bytes += name + QByteArray((4 - name.size() % 4) % 4, '\0');
        card(serial, 4);
        card(quint32(theme.size()), 4);
        bytes += theme + QByteArray((4 - theme.size() % 4) % 4, '\0');
        xcb_change_property(
            c, XCB_PROP_MODE_REPLACE, manager, settings, settings, 8, quint32(bytes.size()), bytes.constData());
        xcb_flush(c);
    };
    publish("Day", 1);
    xcb_set_selection_owner(c, manager, selection, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // all of it has arrived

    auto appearance = makeDefaultAppearance();
    EXPECT_EQ(appearance->iconThemeName(), QStringLiteral("Day"));
    int told = 0;
    appearance->onIconThemeChange([&] { ++told; });
    publish("Night", 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == 1; }, 5000));
    EXPECT_EQ(appearance->iconThemeName(), QStringLiteral("Night"));
    publish("Night", 3);
    QTest::qWait(300);
    EXPECT_EQ(told, 1);

    appearance.reset();
    xcb_destroy_window(c, manager);
    xcb_disconnect(c);
}

#include "SettingsBackendsTest.moc"
