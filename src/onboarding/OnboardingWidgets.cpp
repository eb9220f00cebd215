#include "onboarding/OnboardingWidgets.h"

#include "core/SymbolIcons.h"
#include "editors/KeyStrip.h"
#include "platform/LatencyTrace.h"
#include "platform/Log.h"
#include "ringkit/RingAnimation.h"
#include "ringkit/WidgetMotion.h"
#include "settings/SettingsMotion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using OnboardingStyle::accent;
using OnboardingStyle::secondary;

QColor OnboardingStyle::accent(const QWidget* w) { return w->palette().color(QPalette::Highlight); }

QColor OnboardingStyle::secondary(const QWidget* w)
{
    QColor c = w->palette().color(QPalette::WindowText);
    c.setAlphaF(0.62f);
    return c;
}

QPixmap OnboardingStyle::picture(QWidget* area, const QRect& rect)
{
    const double ratio = area->devicePixelRatioF();
    QPixmap picture((QSizeF(rect.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(area->window()->palette().color(QPalette::Window));
    area->render(&picture, QPoint(), QRegion(rect & area->rect()), QWidget::DrawChildren);
    return picture;
}

SymbolView::SymbolView(QString symbol, QColor colour, int side, QWidget* parent)
    : QWidget(parent)
    , m_symbol(std::move(symbol))
    , m_colour(colour)
{
    setFixedSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    SymbolIcons::paint(p, QRectF(rect()), m_symbol, m_colour);
}

StepDisc::StepDisc(QString symbol, QWidget* parent)
    : QWidget(parent)
    , m_symbol(std::move(symbol))
{
    setFixedSize(26, 26);
}

void StepDisc::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor a = accent(this);
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0, a.lighter(118));
    g.setColorAt(1, a);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, 26, 26));
    SymbolIcons::paint(p, QRectF(6, 6, 14, 14), m_symbol, Qt::white);
}

PageDots::PageDots(const int* page, int count, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_count(count)
{
    setFixedSize(count * 7 + (count - 1) * 6, 7);
}

void PageDots::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < m_count; ++i) {
        QColor c = i == *m_page ? accent(this) : secondary(this);
        if (i != *m_page)
            c.setAlphaF(0.3f);
        p.setBrush(c);
        p.drawEllipse(QRectF(i * 13, 0, 7, 7));
    }
}

RingStagePreview::RingStagePreview(RingStageInput input, QWidget* parent)
    : QWidget(parent)
    , m_input(std::move(input))
{
    setFixedSize(258, 258);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RingStagePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const double s = width() / RingPreview::canvasSide;
    p.scale(s, s);
    RingPreview::paintStage(p, m_input, palette().color(QPalette::Window).lightness() < 128);
}

DesktopAccessCard::DesktopAccessCard(AccessibilityState state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setFixedSize(300, 3 * rowHeight + 12);
    setAccessibleName(QCoreApplication::translate("Kelvaro", "Desktop access"));
}

void DesktopAccessCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath shape;
    shape.addRoundedRect(card, 9, 9);
    p.fillPath(shape, palette().color(QPalette::Base));
    QColor edge = accent(this);
    edge.setAlphaF(0.5f);
    p.setPen(QPen(edge, 1.5));
    p.drawPath(shape);
    const struct {
        const char* symbol;
        const char* label;
        bool on;
    } rows[] = {
        { "macwindow", QT_TRANSLATE_NOOP("Kelvaro", "X11 session"), m_state.x11Session },
        { "keyboard", QT_TRANSLATE_NOOP("Kelvaro", "Global keys"), m_state.keyGrabs },
        { "network", QT_TRANSLATE_NOOP("Kelvaro", "Accessibility bus"), m_state.accessibilityBus },
    };
    QFont f = font();
    f.setPixelSize(13);
    p.setFont(f);
    double y = 6;
    for (const auto& row : rows) {
        const QRectF line(12, y, width() - 24, rowHeight);
        SymbolIcons::paint(p, QRectF(line.left(), line.center().y() - 10, 20, 20), QString::fromLatin1(row.symbol),
            palette().color(QPalette::WindowText));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(line.adjusted(30, 0, -44, 0), Qt::AlignVCenter | Qt::AlignLeft,
            QCoreApplication::translate("Kelvaro", row.label));
        // The switch: green and to the right when on.
        const QRectF track(line.right() - 34, line.center().y() - 10, 34, 20);
        const QColor green = QColor::fromRgbF(0.2f, 0.78f, 0.35f);
        p.setPen(Qt::NoPen);
        p.setBrush(row.on ? green : secondary(this));
        p.drawRoundedRect(track, 10, 10);
        p.setBrush(Qt::white);
        const double knobX = row.on ? track.right() - 18 : track.left() + 2;
        p.drawEllipse(QRectF(knobX, track.top() + 2, 16, 16));
        y += rowHeight;
    }
}

// ---- The notice's button ------------------------------------------------------------------------

NoticeButton::NoticeButton(QWidget* parent)
    : QPushButton(parent)
    , m_press(new WidgetMotion(this, 0.0))
{
    QFont f = font();
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    setFont(f);
    connect(this, &QAbstractButton::pressed, this, [this] { follow(true); });
    connect(this, &QAbstractButton::released, this, [this] { follow(false); });
}

void NoticeButton::follow(bool down)
{
    m_press->animateTo(
        down ? 1.0 : 0.0, RingAnimation::easeOut(pressDuration), AnimationEngine::shared().reduceMotion());
}

double NoticeButton::press() const { return std::clamp(m_press->value(), 0.0, 1.0); }

QSize NoticeButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 24 + 2 * shadowMargin, metrics.height() + 10 + 2 * shadowMargin);
}

void NoticeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = press();
    const QRectF face = QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    const double radius = 6;
    const QColor ink = KeyCapStyle::ink();
    // The shadow, 1 point down: rings of falling strength out to its radius.
    const double shadowRadius = 8 + (5 - 8) * t;
    const double shadowOpacity = 0.45 + (0.28 - 0.45) * t;
    const int steps = 6;
    for (int i = steps; i >= 1; --i) {
        const double spread = shadowRadius * i / steps * (double(shadowMargin) / 8.0);
        QColor c = ink;
        c.setAlphaF(float(shadowOpacity / steps * (1.0 - double(i - 1) / steps)));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(
            face.translated(0, 1).adjusted(-spread, -spread, spread, spread), radius + spread, radius + spread);
    }
    const double grey = 1.0 + (0.92 - 1.0) * t;
    p.setBrush(QColor::fromRgbF(float(grey), float(grey), float(grey)));
    QColor border = ink;
    border.setAlphaF(0.35f);
    p.setPen(QPen(border, 1.0));
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 2.0));
        p.drawRoundedRect(face.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, text());
}

// ---- Swapping in place --------------------------------------------------------------------------

namespace {
// What a slot showed, laid over it whole while it makes room for a taller
// content: opaque, so nothing of what comes in shows before it fits.
class SwapCover : public QWidget {
public:
    SwapCover(QWidget* host, QPixmap picture)
        : QWidget(host)
        , m_picture(std::move(picture))
    {
        setObjectName(QStringLiteral("swapCover"));
        setProperty("overlay", true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(QRect(QPoint(0, 0), m_picture.deviceIndependentSize().toSize()));
        show();
        raise();
    }
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(QPointF(0, 0), m_picture);
    }

private:
    QPixmap m_picture;
};
}

SwapSlot::SwapSlot(QWidget* content, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_alignment(alignment)
    , m_motion(new WidgetMotion(this, 1.0))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (m_content)
        m_content->setParent(this);
    connect(m_motion, &WidgetMotion::changed, this, &SwapSlot::follow);
}

double SwapSlot::shown() const { return std::clamp(m_motion->value(), 0.0, 1.0); }

int SwapSlot::heightOf(const QWidget* w, int width) const
{
    if (!w)
        return 0;
    const int h
        = m_alignment & Qt::AlignTop && w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    return std::max(h, w->minimumSizeHint().height());
}

int SwapSlot::heightForWidth(int width) const
{
    const int to = heightOf(m_content, width);
    // Keeping its room while the picture of a taller content fades out.
    if (m_keepsRoom)
        return std::max(m_fromHeight, to);
    // On the way from the height before to the content's, on the slot's curve
    // (whose small overshoot stays inside the pixel it ends on).
    return m_motion->isAnimating() ? int(std::lround(m_fromHeight + (to - m_fromHeight) * m_motion->value())) : to;
}

bool SwapSlot::hasHeightForWidth() const { return m_content && m_content->hasHeightForWidth(); }

QSize SwapSlot::sizeHint() const
{
    int w = m_content ? m_content->sizeHint().width() : 0;
    // As wide as before until the picture of what it showed has gone.
    if (m_motion->isAnimating() || m_outgoing)
        w = std::max(w, m_fromWidth);
    return { std::max(w, 0), std::max(heightForWidth(width() > 0 ? width() : w), 0) };
}

bool SwapSlot::event(QEvent* event)
{
    // The content asks for another size (a message appears under a field).
    if (event->type() == QEvent::LayoutRequest)
        follow();
    return QWidget::event(event);
}

void SwapSlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void SwapSlot::paintEvent(QPaintEvent*)
{
    // Nothing of its own to draw. With the latency trace on, each frame
    // says how tall the slot is and how much of it its content and the
    // picture of the content before cover: the end-to-end tests read from
    // it that nothing shown was cut by the slot's edge.
    if (!LatencyTrace::enabled())
        return;
    const bool covered = m_covering && m_outgoing;
    const auto* fade = qobject_cast<const Crossfade*>(m_outgoing.data());
    const double pictureOpacity = !m_outgoing ? 0.0 : fade ? std::clamp(fade->opacity(), 0.0, 1.0) : 1.0;
    Log::write(QStringLiteral("Kelvaro: swap frame at height %1: content %2 %3, picture %4 at opacity %5")
                   .arg(height())
                   .arg(m_content ? m_content->geometry().bottom() + 1 : 0)
                   .arg(covered ? QStringLiteral("covered") : QStringLiteral("shown"))
                   .arg(m_outgoing ? m_pictureHeight : 0)
                   .arg(pictureOpacity, 0, 'f', 3));
}

void SwapSlot::place()
{
    if (!m_content)
        return;
    if (m_alignment & Qt::AlignTop) {
        m_content->setGeometry(0, 0, width(), heightOf(m_content, width()));
    } else {
        QSize size = m_content->sizeHint().expandedTo(m_content->minimumSizeHint()).boundedTo(this->size());
        m_content->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    }
}

void SwapSlot::swapTo(QWidget* next, const RingAnimation& animation, bool still)
{
    // What the slot shows now (the fade of an earlier swap included), over
    // the window's background.
    const int from = height();
    const QPixmap before
        = still || !isVisible() ? QPixmap() : OnboardingStyle::picture(this, QRect(0, 0, width(), from));
    delete m_outgoing; // part of the picture now
    ++m_swaps; // what an earlier swap still had to do is off
    m_keepsRoom = false;
    m_covering = false;
    if (QWidget* old = m_content) {
        old->hide();
        old->setParent(nullptr); // gone from the page at once
        old->deleteLater();
    }
    m_content = next;
    if (next) {
        next->setParent(this);
        place();
        next->show();
        place(); // as tall as it is once shown (a recorder shows its hint as it starts)
    }
    const int to = heightOf(next, width());
    m_fromHeight = from;
    m_fromWidth = width();
    m_animation = animation;
    m_pictureHeight = from;
    // The slot never cuts what it shows. Growing, it makes room first, with
    // the picture of what it showed laid over it whole (the window's
    // background below), and the two dissolve once the new content fits.
    // Shrinking or keeping its height, the picture dissolves into the new
    // content first, and the slot gives up the room it no longer needs after.
    if (!before.isNull() && to > from) {
        QPixmap room((QSizeF(width(), to) * before.devicePixelRatio()).toSize());
        room.setDevicePixelRatio(before.devicePixelRatio());
        room.fill(window()->palette().color(QPalette::Window));
        QPainter(&room).drawPixmap(QPointF(0, 0), before);
        m_motion->setValue(0.0);
        m_motion->animateTo(1.0, animation);
        m_outgoing = new SwapCover(this, room);
        m_covering = true;
    } else {
        m_outgoing = before.isNull() ? nullptr : Crossfade::over(this, QRect(0, 0, width(), from), before, animation);
        m_motion->setValue(1.0);
        if (auto* fade = static_cast<Crossfade*>(m_outgoing.data()); fade && to < from) {
            m_keepsRoom = true;
            connect(&fade->motion(), &WidgetMotion::changed, this, [this, fade, swap = m_swaps] {
                if (swap != m_swaps || !m_keepsRoom || fade->motion().isAnimating())
                    return;
                m_keepsRoom = false;
                m_motion->setValue(0.0);
                m_motion->animateTo(1.0, m_animation);
                follow();
            });
        }
    }
    follow();
}

void SwapSlot::follow()
{
    // The page around moves in this frame, not once the event loop lays it out.
    updateGeometry();
    for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (QLayout* layout = w->layout())
            layout->activate();
    }
    place();
    // Room made: what it showed dissolves into the new content.
    if (m_covering && m_outgoing && height() >= heightOf(m_content, width())) {
        auto* cover = static_cast<SwapCover*>(m_outgoing.data());
        const QPixmap picture = cover->picture();
        const QRect area = cover->geometry();
        m_covering = false;
        delete cover;
        m_outgoing = Crossfade::over(this, area, picture, m_animation);
    }
}
