#pragma once
// The pop-up of the saved captures on the Tabs page: the selected capture's
// browser icon (the "square.on.square" symbol for a mixed capture), its name
// and its browser summary.

#include "settings/PageParts.h"

#include <QFont>
#include <QIcon>
#include <QRectF>
#include <optional>

class CapturePopupButton : public PopupPickerButton {
    Q_OBJECT
public:
    CapturePopupButton(int height, QWidget* parent);
    void setCapture(std::optional<QIcon> icon, const QString& title, const QString& detail);
    bool showsAppIcon() const { return m_icon.has_value(); }

    // Where the name and the summary go in a button `width` wide: side by
    // side where both fit whole, else the summary under the name in the
    // caption size, each wrapping onto as many lines as it needs. Nothing is
    // ever shortened: the button grows to the height the text takes.
    struct TextPlacement {
        bool sideBySide = true;
        QRectF title; // relative to the top of the text block
        QRectF detail;
        QFont detailFont;
        int flags = 0;
        double height = 0; // of the text block
    };
    TextPlacement placement(int width) const;
    // The height of the button at `width`: the usual one, or more where the
    // text takes more lines.
    int heightFor(int width) const;
    QSize minimumSizeHint() const override;

protected:
    void paintContent(QPainter& p, const QRectF& field, const QRectF& iconRect, double textLeft, double right,
        const QColor& accent) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();
    int m_baseHeight;
    std::optional<QIcon> m_icon;
    QString m_title;
    QString m_detail;
};
