#pragma once
// The small drawn widgets of the first-run wizard's pages: a symbol in a
// colour, the accent disc of an instruction row, the page dots, the switcher
// ring in miniature and the card of what Kelvaro needs of the desktop.

#include "ringkit/RingAnimation.h"
#include "settings/AccessibilityPermissionMonitor.h"
#include "settings/SettingsView.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace OnboardingStyle {
// The palette's highlight.
QColor accent(const QWidget* w);
// The window text, faded for secondary lines.
QColor secondary(const QWidget* w);
// What `rect` of `area` shows now over the window's background (which fills
// what lies outside `area`), as one opaque picture. Faded out over
// what replaces it, it dissolves into it as one piece: drawn together, every
// part of it fades alike, whatever draws it (a scroll area's filled viewport,
// a child with a look of its own).
QPixmap picture(QWidget* area, const QRect& rect);
}

// A symbol drawn in a colour, `side` points square.
class SymbolView : public QWidget {
public:
    SymbolView(QString symbol, QColor colour, int side, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    QColor m_colour;
};

// The white glyph of an instruction row on an accent disc, 26 points.
class StepDisc : public QWidget {
public:
    StepDisc(QString symbol, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
};

// The page dots: one per page, the current one (read from `page` at each
// paint) in the accent colour.
class PageDots : public QWidget {
public:
    PageDots(const int* page, int count, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const int* m_page;
    int m_count;
};

// The switcher ring with the user's running applications, scaled down.
class RingStagePreview : public QWidget {
public:
    RingStagePreview(RingStageInput input, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    RingStageInput m_input;
};

// What Kelvaro needs of the desktop, each with a switch drawn in its live
// position: the X11 session, the key grabs and the accessibility bus.
class DesktopAccessCard : public QWidget {
public:
    static constexpr int rowHeight = 28;
    DesktopAccessCard(AccessibilityState state, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    AccessibilityState m_state;
};

class WidgetMotion;

// A place on a page whose content is swapped in place: what it showed fades
// out where it stood while the new content fades in under it, and the place
// takes the new content's height along the wizard's curve, so whatever
// stands around it on the page moves once, with it, to where it goes. The
// place never cuts what it shows: for a taller content it makes room first,
// what it showed still laid over it, and the two dissolve once the new
// content fits; for a shorter one they dissolve first and the place gives up
// its room after. What it showed before is kept as a picture while it fades:
// it takes no click, no focus and shows nothing twice to assistive tools.
// Under Reduce Motion, or while hidden, the swap is immediate.
class SwapSlot : public QWidget {
    Q_OBJECT
public:
    // Qt::AlignTop lays the content over the slot's width at its top;
    // Qt::AlignCenter centres it at its own size.
    SwapSlot(QWidget* content, Qt::Alignment alignment, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // Replaces the content by `next` (taken over; the old content is
    // deleted); `still`: at once.
    void swapTo(QWidget* next, const RingAnimation& animation, bool still);
    // How far the content has come in: 0 at a swap, 1 at rest.
    double shown() const;
    // The picture of what the slot showed before, over the new content while
    // the slot makes room, then fading out (null at rest).
    QWidget* outgoing() const { return m_outgoing; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int heightOf(const QWidget* w, int width) const;
    void place();
    void follow();

    QPointer<QWidget> m_content;
    QPointer<QWidget> m_outgoing;
    bool m_covering = false; // m_outgoing lies over the slot whole while it makes room
    bool m_keepsRoom = false; // the slot keeps its height until m_outgoing has gone
    Qt::Alignment m_alignment;
    WidgetMotion* m_motion;
    RingAnimation m_animation;
    quint64 m_swaps = 0;
    int m_fromHeight = 0;
    int m_fromWidth = 0;
    int m_pictureHeight = 0; // how much of m_outgoing is what the slot showed
};

// The launch notice's white "Settings…" button: a capsule in the key caps'
// ink with a soft ink shadow that tightens while it is pressed. The press
// eases in and out over 0.12 s (a jump under Reduce Motion).
class NoticeButton : public QPushButton {
    Q_OBJECT
public:
    explicit NoticeButton(QWidget* parent = nullptr);
    static constexpr double pressDuration = 0.12;
    static constexpr int shadowMargin = 6; // room around the face for the shadow
    // 0 up, 1 pressed, as drawn now.
    double press() const;
    WidgetMotion* pressMotion() const { return m_press; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(bool down);
    WidgetMotion* m_press;
};
