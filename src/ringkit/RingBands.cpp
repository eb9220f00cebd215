#include "ringkit/RingEffects.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// Drawing in bands of rows, clipped to what a ring can hold, and the
// round areas a moving ring repaints.

namespace {

int clipRectCount(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine ? int(engine->systemClip().rectCount()) : 0;
}

// Reads the image once from top to bottom, a cache line at a time. A turned
// or scaled draw fetches its pixels along slanted rows, which the processor
// cannot foresee: an image left in memory while the process slept would be
// fetched a line at a time at memory's latency. Read in order, the lines
// stream in ahead of use and the draw finds them in the cache.
void readAhead(const QImage& image)
{
    const uchar* bits = image.constBits();
    const qsizetype bytes = image.sizeInBytes();
    unsigned sum = 0;
    for (qsizetype k = 0; k < bytes; k += 64)
        sum += bits[k];
    // Kept, so that the reads are made (a prefetch hint alone is dropped
    // once the processor has a few dozen lines on their way).
    asm volatile("" : : "r"(sum));
}

} // namespace

int RingEffects::clipRectsPerRow(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine)
        return 1;
    const QRegion clip = engine->systemClip();
    if (clip.rectCount() <= 1)
        return 1;
    // A region keeps its rectangles in bands of rows, each band left to right.
    int most = 1, run = 0, top = std::numeric_limits<int>::min();
    for (const QRect& r : clip) {
        run = r.top() == top ? run + 1 : 1;
        top = r.top();
        most = std::max(most, run);
    }
    return most;
}

void RingEffects::drawImageInBands(QPainter& painter, const QRectF& target, const QImage& image, int bandRows)
{
    // Each clip rectangle a row crosses is a span of its own; under a clip
    // of several rectangles even a plain copy goes span by span.
    const int perRow = clipRectsPerRow(painter);
    const bool clipped = perRow > 1 || clipRectCount(painter) > 1;
    if (perRow > 1)
        bandRows = std::min(bandRows, std::max(4, 80 / (perRow + 2)));
    if (landsOnPixels(painter, target, image)) {
        // Pixel for pixel: filtering would give back the same pixels, and
        // without it the raster engine copies the image in one pass, on this
        // thread, several times faster.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (clipped)
            paintInBands(
                painter, target, [&] { painter.drawImage(target, image); }, bandRows);
        else
            painter.drawImage(target, image);
        painter.restore();
        return;
    }
    readAhead(image);
    if (hasClearEdge(image)) {
        // The filter already fades the image out over its clear edge, so the
        // outline needs no antialiasing: one span a row, and bands of fewer
        // rows than the pool's threshold.
        if (drawFilteredStraight(painter, target, image))
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintInBands(
            painter, target, [&] { painter.drawImage(target, image); }, std::min(bandRows, 80));
        painter.restore();
        return;
    }
    // A scaled or turned image has antialiased edges: several spans a row.
    bandRows = std::min(bandRows, painter.worldTransform().isRotating() ? 16 : 28);
    paintInBands(
        painter, target, [&] { painter.drawImage(target, image); }, bandRows);
}

namespace {

// The reach along rows of a sector of a ring, as the polygon of its outer
// arc and its inner arc (device pixels), and the x extent of that polygon
// within a band of rows.
class SectorReach {
public:
    SectorReach(QPointF mid, double inner, double outer, double from, double to)
    {
        // Chords of at most a sixty-fourth of a turn lie within a pixel of
        // the arcs they stand for (at radii of a few hundred pixels): the
        // pad below covers that.
        const int steps = std::clamp(int(std::ceil((to - from) / (2.0 * M_PI / 64.0))), 1, 64);
        m_points.reserve(2 * size_t(steps) + 2);
        for (int k = 0; k <= steps; ++k) {
            const double a = from + (to - from) * k / steps;
            m_points.emplace_back(mid.x() + outer * std::cos(a), mid.y() + outer * std::sin(a));
        }
        for (int k = steps; k >= 0; --k) {
            const double a = from + (to - from) * k / steps;
            m_points.emplace_back(mid.x() + inner * std::cos(a), mid.y() + inner * std::sin(a));
        }
        m_sagitta = outer * (1.0 - std::cos((to - from) / steps / 2.0));
    }
    // The polygon's x extent between rows `top` and `bottom`, widened by
    // `pad` pixels (and the arcs' sagitta) every way; false where it has none.
    bool span(double top, double bottom, double pad, int& x0, int& x1) const
    {
        pad += m_sagitta;
        top -= pad;
        bottom += pad;
        double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
        const size_t n = m_points.size();
        for (size_t i = 0; i < n; ++i) {
            QPointF p = m_points[i], q = m_points[(i + 1) % n];
            if ((p.y() < top && q.y() < top) || (p.y() > bottom && q.y() > bottom))
                continue;
            // The edge clipped to the band.
            const auto clip = [&](QPointF& a, const QPointF& b) {
                if (a.y() < top)
                    a = QPointF(a.x() + (b.x() - a.x()) * (top - a.y()) / (b.y() - a.y()), top);
                else if (a.y() > bottom)
                    a = QPointF(a.x() + (b.x() - a.x()) * (bottom - a.y()) / (b.y() - a.y()), bottom);
            };
            clip(p, q);
            clip(q, p);
            lo = std::min({ lo, p.x(), q.x() });
            hi = std::max({ hi, p.x(), q.x() });
        }
        if (lo > hi)
            return false;
        x0 = int(std::floor(lo - pad));
        x1 = int(std::ceil(hi + pad));
        return true;
    }

private:
    std::vector<QPointF> m_points;
    double m_sagitta = 0.0;
};

} // namespace

void RingEffects::drawImageInRing(QPainter& painter, const QRectF& target, const QImage& image, QPointF centre,
    double inner, double outer, double startAngle, double endAngle)
{
    const QTransform world = painter.worldTransform();
    // Only a turn and an even scaling keep the ring round on the device.
    const bool round = world.type() <= QTransform::TxRotate && std::abs(world.m11() - world.m22()) < 1e-9
        && std::abs(world.m12() + world.m21()) < 1e-9;
    if (!round || painter.hasClipping() || landsOnPixels(painter, target, image) || !hasClearEdge(image)) {
        drawImageInBands(painter, target, image);
        return;
    }
    readAhead(image);
    // Two pixels of the image, in points: its pixels span the target.
    const double spread = 2.0 * target.width() / std::max(1, image.width());
    if (drawFilteredStraight(painter, target, image, centre, inner - spread, outer + spread))
        return;
    const double dpr = painter.device() ? std::max(0.25, painter.device()->devicePixelRatioF()) : 1.0;
    const double scale = std::sqrt(std::abs(world.determinant())) * dpr;
    const QPointF mid = world.map(centre) * dpr;
    const double ro = std::max(0.0, outer + spread) * scale, ri = std::clamp((inner - spread) * scale, 0.0, ro);
    const QRectF device = world.mapRect(target);
    const int top = std::max(int(std::floor(device.top() * dpr)), int(std::floor(mid.y() - ro)));
    const int bottom = std::min(int(std::ceil(device.bottom() * dpr)), int(std::ceil(mid.y() + ro)));
    const int left = int(std::floor(device.left() * dpr)) - 1, right = int(std::ceil(device.right() * dpr)) + 1;
    // The sector, turned as the painter turns (its turn keeps angles
    // clockwise on the device, as a turn and an even scaling do).
    std::optional<SectorReach> sector;
    const double sweep = endAngle - startAngle;
    if (sweep > 0.0 && sweep < 2.0 * M_PI) {
        const double turn = std::atan2(world.m12(), world.m11());
        sector.emplace(mid, ri, ro, startAngle + turn, endAngle + turn);
    }
    // The filter's spread beyond the sector's straight edges, in pixels.
    const double sectorPad = spread * scale + 1.0;
    // Short bands follow the circles closely; each is a draw of its own.
    constexpr int kBandRows = 24;
    const auto drawIn = [&](int from, int to, int y, int end) {
        if (sector) {
            int s0 = 0, s1 = 0;
            if (!sector->span(y, end, sectorPad, s0, s1))
                return;
            from = std::max(from, s0);
            to = std::min(to, s1);
        }
        if (from >= to)
            return;
        painter.save();
        painter.resetTransform();
        painter.setClipRect(QRectF(from / dpr, y / dpr, (to - from) / dpr, (end - y) / dpr), Qt::IntersectClip);
        painter.setTransform(world);
        painter.drawImage(target, image);
        painter.restore();
    };
    painter.save();
    // The filter already fades the image out over its clear edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = top; y < bottom; y += kBandRows) {
        const int end = std::min(bottom, y + kBandRows);
        const double nearest
            = (mid.y() >= y && mid.y() <= end) ? 0.0 : std::min(std::abs(y - mid.y()), std::abs(end - mid.y()));
        if (nearest >= ro)
            continue;
        // The outer circle at the band's row nearest the middle is its widest.
        const double half = std::sqrt(ro * ro - nearest * nearest);
        const int x0 = std::max(left, int(std::floor(mid.x() - half))),
                  x1 = std::min(right, int(std::ceil(mid.x() + half)));
        // The hole at the band's row farthest from the middle is its narrowest.
        const double farthest = std::max(std::abs(y - mid.y()), std::abs(end - mid.y()));
        int h0 = x1, h1 = x1;
        if (farthest < ri) {
            const double hole = std::sqrt(ri * ri - farthest * farthest);
            h0 = std::max(x0, int(std::ceil(mid.x() - hole)));
            h1 = std::min(x1, int(std::floor(mid.x() + hole)));
        }
        if (h0 < h1) {
            drawIn(x0, h0, y, end);
            drawIn(h1, x1, y, end);
        } else {
            drawIn(x0, x1, y, end);
        }
    }
    painter.restore();
}

QRegion RingEffects::discRegion(QPoint centre, double radius, int strip)
{
    return ringRegion(centre, 0.0, radius, strip);
}

QRegion RingEffects::ringRegion(QPoint centre, double inner, double outer, int strip)
{
    if (!(outer > 0.0) || strip <= 0)
        return {};
    // Top to bottom, left to right and disjoint: the region takes them as they are.
    std::vector<QRect> rects;
    const int reach = int(std::ceil(outer));
    const int strips = (reach + strip - 1) / strip;
    rects.reserve(4 * size_t(strips));
    for (int k = -strips; k < strips; ++k) {
        // The outermost strips end where the circle does.
        const int top = std::max(k * strip, -reach), bottom = std::min(k * strip + strip, reach);
        // A strip is as wide as the outer circle at its row nearest the
        // middle, and leaves out what the inner circle covers on every row.
        const double nearest = top <= 0 && bottom >= 0 ? 0.0 : std::min(std::abs(top), std::abs(bottom));
        if (nearest >= outer)
            continue;
        const int half = int(std::ceil(std::sqrt(outer * outer - nearest * nearest)));
        const double farthest = std::max(std::abs(top), std::abs(bottom));
        const int hole = farthest < inner ? int(std::floor(std::sqrt(inner * inner - farthest * farthest))) : 0;
        if (hole >= half)
            continue;
        if (hole <= 0) {
            rects.emplace_back(centre.x() - half, centre.y() + top, 2 * half, bottom - top);
        } else {
            rects.emplace_back(centre.x() - half, centre.y() + top, half - hole, bottom - top);
            rects.emplace_back(centre.x() + hole, centre.y() + top, half - hole, bottom - top);
        }
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

void RingEffects::paintInBands(
    QPainter& painter, const QRectF& target, const std::function<void()>& paint, int bandRows)
{
    // The world transform leaves out the device's pixel ratio: bands are
    // counted in device pixels and placed on whole ones.
    const double dpr = painter.device() ? std::max(0.25, painter.device()->devicePixelRatioF()) : 1.0;
    const QTransform world = painter.worldTransform();
    const QRectF device = world.mapRect(target);
    // Under a clip path every band would intersect with it: drawn at once.
    if (bandRows <= 0 || device.height() * dpr <= double(bandRows) || painter.hasClipping()) {
        paint();
        return;
    }
    // An axis-aligned clip rectangle is cheap, and the rasterizer only
    // visits the rows inside it.
    const int top = int(std::floor(device.top() * dpr)), bottom = int(std::ceil(device.bottom() * dpr));
    const double left = std::floor(device.left() * dpr) / dpr - 1.0,
                 width = std::ceil(device.width() * dpr) / dpr + 2.0;
    for (int y = top; y < bottom; y += bandRows) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(
            QRectF(left, double(y) / dpr, width, double(std::min(bandRows, bottom - y)) / dpr), Qt::IntersectClip);
        painter.setTransform(world);
        paint();
        painter.restore();
    }
}
