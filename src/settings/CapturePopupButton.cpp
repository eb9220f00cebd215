#include "settings/CapturePopupButton.h"

#include "editors/EditorChrome.h"
#include "settings/IconViews.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace {
// The field's inset from the widget (its outline), the icon and its gap, and
// the room above and below wrapped lines.
constexpr double kOutline = 1;
constexpr double kIconAndGap = 18 + 8;
constexpr double kLinePadding = 6;

double textRoom(int width)
{
    return std::max(0.0,
        double(width) - 2 * kOutline - 2 * SettingsDropdownChrome::horizontalPadding - kIconAndGap
            - SettingsDropdownChrome::trailingReserve);
}

double widestWord(const QFontMetricsF& fm, const QString& text)
{
    double widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}
}

CapturePopupButton::CapturePopupButton(int height, QWidget* parent)
    : PopupPickerButton(QStringLiteral("capture-popup"), height, parent)
    , m_baseHeight(height)
{
}

void CapturePopupButton::setCapture(std::optional<QIcon> icon, const QString& title, const QString& detail)
{
    m_icon = std::move(icon);
    m_title = title;
    m_detail = detail;
    setAccessibleName(m_title + QStringLiteral(", ") + m_detail);
    updateGeometry();
    fitHeight();
    update();
}

CapturePopupButton::TextPlacement CapturePopupButton::placement(int width) const
{
    TextPlacement out;
    const QFontMetricsF fm(font());
    const double room = textRoom(width);
    const double titleWidth = fm.horizontalAdvance(m_title);
    const double detailWidth = fm.horizontalAdvance(m_detail);
    if (titleWidth + 8 + detailWidth <= room) {
        out.title = QRectF(0, 0, titleWidth + 1, fm.height());
        out.detail = QRectF(titleWidth + 8, 0, detailWidth + 1, fm.height());
        out.detailFont = font();
        out.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        out.height = fm.height();
        return out;
    }
    out.sideBySide = false;
    out.detailFont = font();
    out.detailFont.setPointSizeF(font().pointSizeF() * 0.85);
    const QFontMetricsF sm(out.detailFont);
    // Words break at spaces; a word longer than a whole line breaks anywhere.
    const bool longWord = widestWord(fm, m_title) > room || widestWord(sm, m_detail) > room;
    out.flags = Qt::AlignLeft | Qt::AlignTop | (longWord ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
    const double width1 = std::max(room, 1.0);
    const QRectF title = fm.boundingRect(QRectF(0, 0, width1, 1e6), out.flags, m_title);
    const QRectF detail = sm.boundingRect(QRectF(0, 0, width1, 1e6), out.flags, m_detail);
    out.title = QRectF(0, 0, width1, std::max(title.height(), fm.height()));
    out.detail = QRectF(0, out.title.bottom(), width1, std::max(detail.height(), sm.height()));
    out.height = out.detail.bottom();
    return out;
}

int CapturePopupButton::heightFor(int width) const
{
    const TextPlacement text = placement(width);
    return std::max(m_baseHeight, int(std::ceil(text.height + 2 * kLinePadding + 2 * kOutline)));
}

QSize CapturePopupButton::minimumSizeHint() const
{
    // At least one whole word of each on a line.
    const QFontMetricsF fm(font());
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    const double word = std::min(std::max(widestWord(fm, m_title), widestWord(QFontMetricsF(small), m_detail)), 160.0);
    const double chrome = 2 * kOutline + 2 * SettingsDropdownChrome::horizontalPadding + kIconAndGap
        + SettingsDropdownChrome::trailingReserve;
    return { int(std::ceil(chrome + word)), m_baseHeight };
}

void CapturePopupButton::fitHeight()
{
    const int wanted = heightFor(width());
    if (wanted != height())
        setFixedHeight(wanted);
}

void CapturePopupButton::resizeEvent(QResizeEvent* event)
{
    PopupPickerButton::resizeEvent(event);
    fitHeight();
}

void CapturePopupButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        fitHeight();
    }
    PopupPickerButton::changeEvent(event);
}

void CapturePopupButton::paintContent(
    QPainter& p, const QRectF& field, const QRectF& iconRect, double textLeft, double, const QColor& accent)
{
    if (m_icon)
        m_icon->paint(&p, iconRect.toAlignedRect());
    else
        EditorChrome::paintIcon(p, iconRect, QStringLiteral("square.on.square"), accent);
    const TextPlacement text = placement(width());
    const QPointF origin(textLeft, field.center().y() - text.height / 2);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text.title.translated(origin), text.flags, m_title);
    p.setFont(text.detailFont);
    p.setPen(SecondaryLabel::colour(palette()));
    p.drawText(text.detail.translated(origin), text.flags, m_detail);
    p.setFont(font());
}
