#pragma once
// Panel hints for offscreen tests: no window system to hint at, as under
// Qt's offscreen platform. A test that needs one sets `windowSystem`.

#include "platform/PanelHints.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QList>
#include <utility>

class SimPanelHints final : public PanelHints {
public:
    bool windowSystem = false;
    bool compositor = true;
    QList<quint32> hinted; // windows apply() was asked for, in order
    QImage screen; // what the screen shows, from its top left (global 0, 0)
    QList<QRect> screenReads; // areas readScreenArea() was asked for

    bool available() const override { return windowSystem; }
    bool apply(quint32 window) override
    {
        hinted << window;
        return windowSystem;
    }
    bool compositorRunning() const override { return compositor; }

    // The stacking order on the screen, bottom first. A test puts a window
    // of another client on top with stackOnTop(); a window kept above is
    // raised again at once, as the window system's notice makes it.
    QList<quint32> stacking;
    QList<quint32> keptAbove;
    void stackOnTop(quint32 window)
    {
        stacking.removeAll(window);
        stacking << window;
        for (const quint32 kept : std::as_const(keptAbove)) {
            stacking.removeAll(kept);
            stacking << kept;
        }
    }
    void keepAbove(quint32 window, bool keep) override
    {
        keptAbove.removeAll(window);
        if (keep && windowSystem) {
            keptAbove << window;
            stackOnTop(window);
        }
    }
    void letPointerThrough(quint32, bool) override { }
    void holdPointerThroughHide(bool) override { }
    void keepPictureInPlace(quint32, bool) override { }
    quint64 readScreenArea(const QRect& area) override
    {
        screenReads << area;
        m_read = windowSystem && screen.rect().contains(area) ? screen.copy(area) : QImage();
        return quint64(screenReads.size());
    }
    QImage takeScreenArea(quint64 read) override
    {
        return read == quint64(screenReads.size()) ? std::exchange(m_read, QImage()) : QImage();
    }

    // Frames put straight to windows: offered while `straightFrames` is set,
    // the window's one image kept in `frames` and each region put in `puts`.
    bool straightFrames = false;
    QHash<quint32, QImage> frames;
    QList<QRegion> puts;
    QImage* frameFor(quint32 window, QSize size) override
    {
        if (!straightFrames || size.isEmpty())
            return nullptr;
        QImage& frame = frames[window];
        if (frame.size() != size)
            frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
        return &frame;
    }
    void putFrame(quint32 window, const QRegion& region) override
    {
        if (frames.contains(window))
            puts << region;
    }
    void releaseFrame(quint32 window) override { frames.remove(window); }

private:
    QImage m_read;
};
