#include "core/AppSettings.h"
#include "core/HotkeyRecordingSession.h"
#include "editors/HotkeyRecorder.h"
#include "input/HotkeyDispatcher.h"
#include "input/RingCommands.h"
#include "platform/KeyModifiers.h"
#include "platform/sim/SimKeyTap.h"
#include "settings/KeyBindingSection.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
constexpr std::uint16_t KeyK = 40, KeyA = 0, Escape = 53, Delete = 51, F5 = 96;
constexpr std::uint64_t CtrlAlt = Modifier::Ctrl | Modifier::Alt;
constexpr std::uint64_t CtrlShift = Modifier::Ctrl | Modifier::Shift;

struct NoRings : RingCommands {
    bool isSwitcherVisible() const override { return false; }
    bool isShortcutRingVisible() const override { return false; }
    void triggerSwitcher() override { ++switcher; }
    void triggerLauncher() override { }
    void showCapturedTabsRing() override { }
    void showPasswordRing() override { }
    void showLauncherGroup(const LauncherGroup&) override { }
    void cancelVisibleRings() override { }
    void commitVisibleRing() override { }
    void stepVisibleRing(int) override { }
    void handleModifiersChanged(std::uint64_t) override { }
    int switcher = 0;
};

AppSettings& settings() { return AppSettings::shared(); }

// A recorder on the switcher's hotkey in a shown window, with the real
// dispatcher over the simulated key tap.
class Recording : public ::testing::Test {
protected:
    void SetUp() override
    {
        tap = &env.sim().keyTap();
        keyboard = std::make_unique<HotkeyDispatcher>(env.platform().keyTap(), rings);
        keyboard->start();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        section = new KeyBindingSection(env.platform(), HotkeyRole::switcher, window.get());
        layout->addWidget(section);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        keyboard.reset();
    }
    HotkeyRecorder& recorder() { return *section->recorder(); }
    void expectRecording()
    {
        EXPECT_TRUE(recorder().session().isRecording());
        EXPECT_EQ(HotkeyRecordingSession::activeCount(), 1);
        EXPECT_FALSE(tap->tapEnabled()) << "the X grabs must be released while recording";
        EXPECT_TRUE(tap->activeGrabs().empty());
    }
    void expectIdle()
    {
        EXPECT_FALSE(recorder().session().isRecording());
        EXPECT_EQ(HotkeyRecordingSession::activeCount(), 0);
        EXPECT_TRUE(tap->tapEnabled());
        EXPECT_FALSE(tap->activeGrabs().empty());
    }

    TestSupport::SimEnvironment env;
    SimKeyTap* tap = nullptr;
    NoRings rings;
    std::unique_ptr<HotkeyDispatcher> keyboard;
    std::unique_ptr<QWidget> window;
    KeyBindingSection* section = nullptr;
};
}

TEST_F(Recording, EveryWayOutLowersTheCountOnceAndGivesTheGrabsBack)
{
    int ended = 0;
    QObject::connect(&recorder(), &HotkeyRecorder::recordingEnded, [&] { ++ended; });
    const auto before = settings().switcherHotkey();

    // Escape: nothing stored.
    recorder().toggleRecording();
    expectRecording();
    recorder().session().keyPressed(Escape, 0);
    expectIdle();
    EXPECT_EQ(settings().switcherHotkey(), before);

    // A click on the field while recording.
    recorder().toggleRecording();
    recorder().toggleRecording();
    expectIdle();

    // The window loses the focus: ignored at first, then a cancel.
    recorder().toggleRecording();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window.get(), &deactivate);
    expectRecording();
    env.scheduler().advance(HotkeyRecorderSession::resignGrace + 0.01);
    QCoreApplication::sendEvent(window.get(), &deactivate);
    expectIdle();

    // The window closes mid-recording.
    recorder().toggleRecording();
    window->hide();
    expectIdle();
    window->show();

    // The page goes away mid-recording (tab change).
    recorder().toggleRecording();
    delete section;
    section = nullptr;
    EXPECT_EQ(HotkeyRecordingSession::activeCount(), 0);
    EXPECT_TRUE(tap->tapEnabled());
    EXPECT_EQ(ended, 5);

    // A second session never drives the count below zero or counts twice.
    HotkeyRecorderSession a, b;
    a.start();
    a.start();
    b.start();
    EXPECT_EQ(HotkeyRecordingSession::activeCount(), 2);
    a.teardown();
    a.teardown();
    b.teardown();
    EXPECT_EQ(HotkeyRecordingSession::activeCount(), 0);
    EXPECT_TRUE(tap->tapEnabled());
}

TEST_F(Recording, RecordedKeyIsStoredAndTheHoldSetFollows)
{
    settings().setSwitcherHotkey(Hotkey(KeyA, CtrlShift));
    settings().setSwitcherHoldModifiers(CtrlShift);

    recorder().toggleRecording();
    recorder().session().modifiersChanged(Modifier::Shift);
    recorder().session().keyPressed(KeyK, Modifier::Shift); // Shift alone is refused
    EXPECT_TRUE(recorder().session().isRecording());
    EXPECT_EQ(recorder().messageText(), QStringLiteral("Include Ctrl, Alt or Super."));
    recorder().session().modifiersChanged(CtrlAlt);
    EXPECT_FALSE(recorder().session().rejectionMessage());
    EXPECT_EQ(recorder().composerItems().size(), 3); // Ctrl, Alt and the glowing slot
    recorder().session().keyPressed(KeyK, CtrlAlt);
    expectIdle();

    EXPECT_EQ(settings().switcherHotkey(), Hotkey(KeyK, CtrlAlt));
    EXPECT_EQ(settings().defaults().value(QStringLiteral("switcherHotkey")).has_value(), true);
    // The old hold set meets the new modifiers: Ctrl stays.
    EXPECT_EQ(settings().switcherHoldModifiers(), Modifier::Ctrl);
    // The grabs now hold the new combination and not the old one.
    const auto grabs = tap->activeGrabs();
    EXPECT_NE(std::find(grabs.begin(), grabs.end(), KeyGrab::of(Hotkey(KeyK, CtrlAlt))), grabs.end());
    EXPECT_EQ(std::find(grabs.begin(), grabs.end(), KeyGrab::of(Hotkey(KeyA, CtrlShift))), grabs.end());

    // The picker offers Ctrl and Alt; tapping Alt adds it, tapping both off empties the set.
    HoldModifierPicker* picker = section->picker();
    ASSERT_FALSE(picker->isHidden());
    ASSERT_EQ(picker->available(), (QList<std::uint64_t> { Modifier::Ctrl, Modifier::Alt }));
    picker->toggle(Modifier::Alt);
    EXPECT_EQ(settings().switcherHoldModifiers(), CtrlAlt);
    // The same with the keyboard: Right to Alt, Space lets it go; Left to Ctrl, Space.
    QTest::keyClick(picker->strip(), Qt::Key_Right);
    QTest::keyClick(picker->strip(), Qt::Key_Space);
    EXPECT_EQ(settings().switcherHoldModifiers(), Modifier::Ctrl);
    QTest::keyClick(picker->strip(), Qt::Key_Left);
    QTest::keyClick(picker->strip(), Qt::Key_Space);
    EXPECT_EQ(settings().switcherHoldModifiers(), 0u);
    EXPECT_TRUE(picker->explanation().startsWith(QStringLiteral("None selected")));

    // A function key alone is a valid hotkey; it shows no picker. Delete clears.
    recorder().toggleRecording();
    recorder().session().keyPressed(F5, 0);
    EXPECT_EQ(settings().switcherHotkey(), Hotkey(F5, 0));
    EXPECT_TRUE(picker->isHidden());
    recorder().toggleRecording();
    recorder().session().keyPressed(Delete, 0);
    EXPECT_EQ(settings().switcherHotkey(), std::nullopt);
    EXPECT_EQ(settings().switcherHoldModifiers(), 0u);
    EXPECT_TRUE(recorder().messageText().size() > 0) << "a missing hotkey carries the store's warning";
    expectIdle();
}

TEST_F(Recording, TheClearButtonKeepsClearOfTheLastCap)
{
    constexpr std::uint16_t KeyT = 17;
    settings().setSwitcherHotkey(Hotkey(KeyT, CtrlShift));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&recorder(), &enter);
    for (const int width : { 300, 420, 640 }) {
        window->resize(width, 300);
        window->layout()->activate();
        QCoreApplication::processEvents();
        ASSERT_TRUE(recorder().clearButton()->isVisible()) << "shown under the pointer";
        const QRect clear = recorder().clearButton()->geometry();
        const KeyStrip* strip = recorder().findChild<KeyStrip*>();
        ASSERT_TRUE(strip);
        const QList<QRectF> caps = strip->capRects();
        ASSERT_EQ(caps.size(), 3); // Ctrl, Shift, T
        const QRectF last = caps.last().translated(strip->mapTo(&recorder(), QPoint(0, 0)));
        EXPECT_LE(last.right(), clear.left()) << "at " << width << ": the clear button lies over the T";
        EXPECT_GE(clear.right(), last.right());
    }
}

// The caps follow the modifier keys as the X server delivers them: the key
// named by what it types at its level, the modifiers as held before a press
// and before a release. With Shift held the left Alt key types Meta_L, which
// is still Alt; the Super keys come as Super or Meta; AltGr adds nothing.
TEST_F(Recording, TheCapsShowTheModifiersHeldWhateverTheirKeysType)
{
    // X key codes of the keys themselves.
    constexpr quint32 LeftCtrl = 37, LeftShift = 50, LeftAlt = 64, RightAlt = 108, LeftSuper = 133, KeyT = 28;
    constexpr std::uint64_t Ctrl = Modifier::Ctrl, Alt = Modifier::Alt, Shift = Modifier::Shift,
                            Super = Modifier::Super;
    auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers before, quint32 xKeycode) {
        QKeyEvent event(type, key, before, xKeycode, 0, 0);
        QCoreApplication::sendEvent(&recorder(), &event);
    };
    auto press = [&](int key, Qt::KeyboardModifiers before, quint32 xKeycode) {
        send(QEvent::KeyPress, key, before, xKeycode);
    };
    auto release = [&](int key, Qt::KeyboardModifiers before, quint32 xKeycode) {
        send(QEvent::KeyRelease, key, before, xKeycode);
    };
    auto caps = [&] {
        QStringList glyphs;
        for (const KeyStripItem& item : recorder().composerItems()) {
            if (item.isPressed)
                glyphs << item.glyph;
        }
        return glyphs.join(QLatin1Char(' ')).toStdString();
    };
    auto names = [](std::uint64_t modifiers) {
        return Hotkey(0, modifiers).modifierNames().join(QLatin1Char(' ')).toStdString();
    };
    constexpr auto none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    recorder().toggleRecording();
    struct Alone {
        int key;
        quint32 xKeycode;
        std::uint64_t shows;
    };
    for (const Alone& alone : { Alone { Qt::Key_Control, LeftCtrl, Ctrl }, Alone { Qt::Key_Shift, LeftShift, Shift },
             Alone { Qt::Key_Alt, LeftAlt, Alt }, Alone { Qt::Key_Super_L, LeftSuper, Super },
             Alone { Qt::Key_Meta, LeftSuper, Super }, Alone { Qt::Key_Meta, 0, Super } }) {
        SCOPED_TRACE(alone.key);
        press(alone.key, none, alone.xKeycode);
        EXPECT_EQ(caps(), names(alone.shows));
        release(alone.key, Qt::KeyboardModifiers(), alone.xKeycode);
        EXPECT_EQ(caps(), "");
    }

    // Ctrl, Shift, then Alt, which types Meta_L under Shift.
    press(Qt::Key_Control, none, LeftCtrl);
    press(Qt::Key_Shift, Qt::ControlModifier, LeftShift);
    press(Qt::Key_Meta, ctrlShift, LeftAlt);
    EXPECT_EQ(caps(), names(Ctrl | Alt | Shift));
    // Alt goes first, still typing Meta_L: Ctrl and Shift stay.
    release(Qt::Key_Meta, ctrlShift | Qt::AltModifier, LeftAlt);
    EXPECT_EQ(caps(), names(Ctrl | Shift));
    // The right Alt key the same; AltGr (the right Alt key of a German layout) adds nothing.
    press(Qt::Key_Meta, ctrlShift, RightAlt);
    EXPECT_EQ(caps(), names(Ctrl | Alt | Shift));
    release(Qt::Key_Meta, ctrlShift | Qt::AltModifier, RightAlt);
    press(Qt::Key_AltGr, ctrlShift, RightAlt);
    EXPECT_EQ(caps(), names(Ctrl | Shift));
    EXPECT_TRUE(recorder().session().isRecording()) << "AltGr is no key of a combination";
    release(Qt::Key_AltGr, ctrlShift, RightAlt);
    // Super under Shift, then all four; T completes them as shown.
    press(Qt::Key_Super_L, ctrlShift, LeftSuper);
    EXPECT_EQ(caps(), names(Ctrl | Shift | Super));
    press(Qt::Key_Meta, ctrlShift | Qt::MetaModifier, LeftAlt);
    EXPECT_EQ(caps(), names(Ctrl | Alt | Shift | Super));
    press(Qt::Key_T, ctrlShift | Qt::AltModifier | Qt::MetaModifier, KeyT);
    constexpr std::uint16_t T = 17;
    EXPECT_EQ(settings().switcherHotkey(), Hotkey(T, Ctrl | Alt | Shift | Super));
    expectIdle();
}
