// A turned or scaled image drawn straight into the image a painter paints
// on: the bilinear filter and the blend in one pass, row by row over the
// pixels the image (and the ring holding it) can cover.
#include "ringkit/RingEffects.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Narrows [from, to] to where one row of the target lies within [lo, hi]
// on one of the image's axes: the axis is `base` at the row's pixel 0 and
// moves by `slope` per pixel. Widened by a pixel each way; the pixel loop
// decides exactly. False where the row misses the interval.
bool narrowTo(double slope, double base, double lo, double hi, double& from, double& to)
{
    if (std::abs(slope) < 1e-12)
        return base >= lo && base <= hi;
    double a = (lo - base) / slope, b = (hi - base) / slope;
    if (a > b)
        std::swap(a, b);
    from = std::max(from, a - 1.0);
    to = std::min(to, b + 1.0);
    return from <= to;
}

// One pixel of `image`'s bilinear filter at (fx, fy) (16.16 fixed point,
// pixel centres on whole numbers), laid over `*target` at `alpha` (0..255).
// Its four pixels are within the image (the caller's test).
#if defined(__SSE2__)
template <bool Opaque>
inline void blendSample(quint32* target, const quint32* top, const quint32* bottom, int fx, int fy, int alpha)
{
    const __m128i t8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top));
    const __m128i b8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom));
    if (_mm_cvtsi128_si64(_mm_or_si128(t8, b8)) == 0)
        return; // clear: nothing to lay over
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(t8, zero), b = _mm_unpacklo_epi8(b8, zero);
    const short wy = short((fy >> 8) & 0xff), wx = short((fx >> 8) & 0xff);
    // Down the column pair, then across: the raster engine's order and rounding.
    const __m128i v = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(256 - wy))), _mm_mullo_epi16(b, _mm_set1_epi16(wy))), 8);
    const __m128i m = _mm_mullo_epi16(
        v, _mm_set_epi16(wx, wx, wx, wx, short(256 - wx), short(256 - wx), short(256 - wx), short(256 - wx)));
    __m128i s = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
    const __m128i half = _mm_set1_epi16(0x80);
    if constexpr (!Opaque) {
        s = _mm_mullo_epi16(s, _mm_set1_epi16(short(alpha)));
        s = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(s, _mm_srli_epi16(s, 8)), half), 8);
    }
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)));
    __m128i d = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(*target)), zero), inverse);
    d = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(d, _mm_srli_epi16(d, 8)), half), 8);
    *target = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(s, d), zero)));
}
#else
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

inline quint32 interpolate(quint32 x, quint32 a, quint32 y, quint32 b)
{
    quint32 t = (((x & 0xff00ff) * a + (y & 0xff00ff) * b) >> 8) & 0xff00ff;
    x = (((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b) & 0xff00ff00;
    return x | t;
}

template <bool Opaque>
inline void blendSample(quint32* target, const quint32* top, const quint32* bottom, int fx, int fy, int alpha)
{
    if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0)
        return;
    const quint32 wy = quint32(fy >> 8) & 0xff, wx = quint32(fx >> 8) & 0xff;
    const quint32 left = interpolate(top[0], 256 - wy, bottom[0], wy);
    const quint32 right = interpolate(top[1], 256 - wy, bottom[1], wy);
    quint32 s = interpolate(left, 256 - wx, right, wx);
    if constexpr (!Opaque)
        s = byteMul(s, quint32(alpha));
    *target = s + byteMul(*target, 255 - (s >> 24));
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KELVARO_FOUR_AT_ONCE 1
// Four target pixels at once: the same arithmetic in 16-bit lanes, two
// pixels' samples to a register half.
__attribute__((target("avx2"))) inline __m256i timesOver255(__m256i v, __m256i by)
{
    v = _mm256_mullo_epi16(v, by);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), _mm256_set1_epi16(0x80)), 8);
}

// A 32-bit lane's weight in both of its 16-bit halves.
inline __m128i inBothHalves(__m128i w) { return _mm_or_si128(w, _mm_slli_epi32(w, 16)); }

// Samples of an image row (16-bit lanes) and of the row below, weighed by
// `up` and `down` (in 256ths, truncated).
__attribute__((target("avx2"))) inline __m256i weighDown(__m256i top, __m256i bottom, __m256i up, __m256i down)
{
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(top, up), _mm256_mullo_epi16(bottom, down)), 8);
}

// Two pixels' samples (one to each half of the register, the left pixel's
// four channels then the right's), down by `up`/`down`, then across by
// `across`: each pixel's result in the low four lanes of its half.
__attribute__((target("avx2"))) inline __m256i filterPair(
    __m256i top, __m256i bottom, __m256i up, __m256i down, __m256i across)
{
    const __m256i m = _mm256_mullo_epi16(weighDown(top, bottom, up, down), across);
    return _mm256_srli_epi16(_mm256_add_epi16(m, _mm256_bsrli_epi128(m, 8)), 8);
}

// Four pixels of the filter (16-bit lanes, in order) at `alpha`, laid over
// the four at `target`.
template <bool Opaque>
__attribute__((target("avx2"))) inline void layFourOver(quint32* target, __m256i source, int alpha)
{
    if constexpr (!Opaque)
        source = timesOver255(source, _mm256_set1_epi16(short(alpha)));
    const __m256i inverse
        = _mm256_sub_epi16(_mm256_set1_epi16(255), _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xff), 0xff));
    auto* out = reinterpret_cast<__m128i*>(target);
    const __m256i beneath = timesOver255(_mm256_cvtepu8_epi16(_mm_loadu_si128(out)), inverse);
    const __m256i packed = _mm256_packus_epi16(_mm256_add_epi16(source, beneath), _mm256_setzero_si256());
    _mm_storeu_si128(out, _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
}

template <bool Opaque>
__attribute__((target("avx2"))) int blendFour(quint32* target, int count, const uchar* bits, qsizetype stride,
    int lastX, int lastY, int& fx, int& fy, int dfx, int dfy, int alpha)
{
    // Samples off the image read two clear pixels.
    alignas(8) static const quint32 clear[2] = { 0, 0 };
    const __m256i spreadLow = _mm256_setr_epi32(0, 0, 4, 4, 2, 2, 6, 6);
    const __m256i spreadHigh = _mm256_setr_epi32(1, 1, 5, 5, 3, 3, 7, 7);
    const __m256i pickLow = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
    const __m256i pickHigh = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    const __m128i byte = _mm_set1_epi32(0xff), full = _mm_set1_epi32(256);
    const __m256i zero = _mm256_setzero_si256();
    // The four pixels' positions, for their weights; their scalar copies give the addresses.
    __m128i x4 = _mm_add_epi32(_mm_set1_epi32(fx), _mm_mullo_epi32(_mm_set1_epi32(dfx), _mm_setr_epi32(0, 1, 2, 3)));
    __m128i y4 = _mm_add_epi32(_mm_set1_epi32(fy), _mm_mullo_epi32(_mm_set1_epi32(dfy), _mm_setr_epi32(0, 1, 2, 3)));
    const __m128i stepX = _mm_set1_epi32(4 * dfx), stepY = _mm_set1_epi32(4 * dfy);
    const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
    const __m256i spreadFour = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    int px = fx, py = fy;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        long long top[4], bottom[4];
        const __m128i fx4 = _mm_and_si128(_mm_srli_epi32(x4, 8), byte);
        const __m128i fy4 = _mm_and_si128(_mm_srli_epi32(y4, 8), byte);
        const __m128i col = _mm_srai_epi32(x4, 16), row = _mm_srai_epi32(y4, 16);
        x4 = _mm_add_epi32(x4, stepX);
        y4 = _mm_add_epi32(y4, stepY);
        const int x0 = px >> 16, y0 = py >> 16;
        // Along a row turned a little, four pixels mostly sample four
        // neighbours on one row of the image: read at once, in order.
        if (x0 >= 0 && x0 + 4 <= lastX && unsigned(y0) < unsigned(lastY)
            && _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi32(col, _mm_add_epi32(_mm_set1_epi32(x0), steps)),
                   _mm_cmpeq_epi32(row, _mm_set1_epi32(y0))))
                == 0xffff) {
            px += 4 * dfx;
            py += 4 * dfy;
            const uchar* at = bits + qsizetype(y0) * stride + qsizetype(x0) * 4;
            const __m128i tl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i tr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 4));
            const __m128i bl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + stride));
            const __m128i br = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + stride + 4));
            const __m128i any = _mm_or_si128(_mm_or_si128(tl, tr), _mm_or_si128(bl, br));
            if (_mm_testz_si128(any, any))
                continue; // all clear
            const __m256i down = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(inBothHalves(fy4)), spreadFour);
            const __m256i up = _mm256_sub_epi16(_mm256_set1_epi16(256), down);
            const __m256i right = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(inBothHalves(fx4)), spreadFour);
            const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(256), right);
            const __m256i l = weighDown(_mm256_cvtepu8_epi16(tl), _mm256_cvtepu8_epi16(bl), up, down);
            const __m256i r = weighDown(_mm256_cvtepu8_epi16(tr), _mm256_cvtepu8_epi16(br), up, down);
            const __m256i source
                = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(l, left), _mm256_mullo_epi16(r, right)), 8);
            layFourOver<Opaque>(target + i, source, alpha);
            continue;
        }
        for (int k = 0; k < 4; ++k, px += dfx, py += dfy) {
            const int x0 = px >> 16, y0 = py >> 16;
            const uchar* at = reinterpret_cast<const uchar*>(clear);
            qsizetype down = 0;
            if (unsigned(x0) < unsigned(lastX) && unsigned(y0) < unsigned(lastY)) {
                at = bits + qsizetype(y0) * stride + qsizetype(x0) * 4;
                down = stride;
            }
            std::memcpy(&top[k], at, 8);
            std::memcpy(&bottom[k], at + down, 8);
        }
        const __m256i t = _mm256_setr_epi64x(top[0], top[1], top[2], top[3]);
        const __m256i b = _mm256_setr_epi64x(bottom[0], bottom[1], bottom[2], bottom[3]);
        if (_mm256_testz_si256(_mm256_or_si256(t, b), _mm256_or_si256(t, b)))
            continue; // all clear
        // Each pixel's weights, both in each 32-bit lane, spread to its samples' lanes.
        const __m256i down = _mm256_castsi128_si256(inBothHalves(fy4));
        const __m256i up = _mm256_castsi128_si256(inBothHalves(_mm_sub_epi32(full, fy4)));
        const __m256i across = _mm256_inserti128_si256(
            _mm256_castsi128_si256(inBothHalves(_mm_sub_epi32(full, fx4))), inBothHalves(fx4), 1);
        // Pixels 0 and 2 from the low bytes of each half, 1 and 3 from the high.
        const __m256i even = filterPair(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(b, zero),
            _mm256_permutevar8x32_epi32(up, pickLow), _mm256_permutevar8x32_epi32(down, pickLow),
            _mm256_permutevar8x32_epi32(across, spreadLow));
        const __m256i odd = filterPair(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(b, zero),
            _mm256_permutevar8x32_epi32(up, pickHigh), _mm256_permutevar8x32_epi32(down, pickHigh),
            _mm256_permutevar8x32_epi32(across, spreadHigh));
        const __m256i source = _mm256_unpacklo_epi64(even, odd); // pixels 0 1 | 2 3
        layFourOver<Opaque>(target + i, source, alpha);
    }
    fx = px;
    fy = py;
    return i;
}
#endif

template <bool Opaque>
void blendSpan(quint32* target, int count, const uchar* bits, qsizetype stride, int lastX, int lastY, int fx, int fy,
    int dfx, int dfy, int alpha)
{
    int i = 0;
#if defined(KELVARO_FOUR_AT_ONCE)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        i = blendFour<Opaque>(target, count, bits, stride, lastX, lastY, fx, fy, dfx, dfy, alpha);
        target += i;
        count -= i;
    }
#endif
    for (i = 0; i < count; ++i, fx += dfx, fy += dfy) {
        const int x0 = fx >> 16, y0 = fy >> 16;
        // Only samples with all four pixels inside can hold anything: the
        // image's edge is clear.
        if (unsigned(x0) >= unsigned(lastX) || unsigned(y0) >= unsigned(lastY))
            continue;
        const auto* top = reinterpret_cast<const quint32*>(bits + qsizetype(y0) * stride) + x0;
        const auto* bottom = reinterpret_cast<const quint32*>(bits + qsizetype(y0 + 1) * stride) + x0;
        blendSample<Opaque>(target + i, top, bottom, fx, fy, alpha);
    }
}

} // namespace

bool RingEffects::drawFilteredStraight(
    QPainter& painter, const QRectF& target, const QImage& image, QPointF centre, double inner, double outer)
{
    QPaintDevice* device = painter.device();
    QPaintEngine* engine = painter.paintEngine();
    if (!device || !engine || device->devType() != QInternal::Image || engine->type() != QPaintEngine::Raster
        || painter.hasClipping() || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || !painter.testRenderHint(QPainter::SmoothPixmapTransform))
        return false;
    auto* canvas = static_cast<QImage*>(device);
    if (canvas->format() != QImage::Format_ARGB32_Premultiplied || !canvas->isDetached()
        || image.format() != QImage::Format_ARGB32_Premultiplied || image.width() < 2 || image.height() < 2
        || image.width() > 8192 || image.height() > 8192 || canvas->width() > 16384 || canvas->height() > 16384
        || target.width() <= 0.0 || target.height() <= 0.0)
        return false;
    // Points to the image's pixels, with the pixel ratio and the offset of
    // a painter redirected to part of the image.
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxShear)
        return false;
    // The raster engine's opacity: a 256th, times a full span's coverage.
    const int alpha = (255 * int(std::lround(std::clamp(painter.opacity(), 0.0, 1.0) * 256.0))) >> 8;
    if (alpha <= 0)
        return true;
    // Image pixels to the canvas's pixels, and back.
    const QTransform toCanvas = QTransform::fromScale(target.width() / image.width(), target.height() / image.height())
        * QTransform::fromTranslate(target.left(), target.top()) * toDevice;
    // Moved only, the raster engine copies the image onto whole pixels.
    if (toCanvas.type() <= QTransform::TxTranslate)
        return false;
    bool invertible = false;
    const QTransform back = toCanvas.inverted(&invertible);
    if (!invertible)
        return false;
    const QPointF mid = toDevice.map(centre);
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const bool ring = std::isfinite(outer);
    const double ro = ring ? std::max(0.0, outer) * scale : 0.0, ri = ring ? std::clamp(inner * scale, 0.0, ro) : 0.0;

    QRegion clip = engine->systemClip();
    clip = clip.isEmpty() ? QRegion(canvas->rect()) : clip & canvas->rect();
    const QRect reach
        = toCanvas.mapRect(QRectF(0, 0, image.width(), image.height())).toAlignedRect().adjusted(-1, -1, 1, 1);
    clip &= reach;

    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    uchar* out = canvas->bits();
    const qsizetype outStride = canvas->bytesPerLine();
    const int lastX = image.width() - 1, lastY = image.height() - 1;
    constexpr double one = 65536.0;
    const int dfx = int(std::lround(back.m11() * one)), dfy = int(std::lround(back.m12() * one));
    const auto span = [&](int y, int x0, int x1) {
        if (x0 > x1)
            return;
        const double cx = x0 + 0.5, cy = y + 0.5;
        // The sample's position less half a pixel: pixel centres on whole numbers.
        const int fx = int(std::lround((back.m11() * cx + back.m21() * cy + back.dx() - 0.5) * one));
        const int fy = int(std::lround((back.m12() * cx + back.m22() * cy + back.dy() - 0.5) * one));
        auto* row = reinterpret_cast<quint32*>(out + qsizetype(y) * outStride) + x0;
        if (alpha >= 255)
            blendSpan<true>(row, x1 - x0 + 1, bits, stride, lastX, lastY, fx, fy, dfx, dfy, alpha);
        else
            blendSpan<false>(row, x1 - x0 + 1, bits, stride, lastX, lastY, fx, fy, dfx, dfy, alpha);
    };
    for (const QRect& r : clip) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const double cy = y + 0.5;
            double from = r.left(), to = r.right();
            // Within the image: its axes from a pixel before its first to a pixel past its last.
            const double baseX = back.m21() * cy + back.dx() - 0.5, baseY = back.m22() * cy + back.dy() - 0.5;
            if (!narrowTo(back.m11(), baseX + back.m11() * 0.5, -1.0, double(lastX) + 1.0, from, to)
                || !narrowTo(back.m12(), baseY + back.m12() * 0.5, -1.0, double(lastY) + 1.0, from, to))
                continue;
            int x0 = std::max(r.left(), int(std::floor(from))), x1 = std::min(r.right(), int(std::ceil(to)));
            if (!ring) {
                span(y, x0, x1);
                continue;
            }
            // Within the ring: pixels whose centres lie inside its outer circle and outside its hole.
            const double dy = cy - mid.y();
            if (std::abs(dy) >= ro)
                continue;
            const double half = std::sqrt(ro * ro - dy * dy);
            x0 = std::max(x0, int(std::ceil(mid.x() - half - 0.5)));
            x1 = std::min(x1, int(std::floor(mid.x() + half - 0.5)));
            if (std::abs(dy) < ri) {
                const double hole = std::sqrt(ri * ri - dy * dy);
                const int h0 = int(std::floor(mid.x() - hole - 0.5)) + 1, h1 = int(std::ceil(mid.x() + hole - 0.5)) - 1;
                if (h0 <= h1) {
                    span(y, x0, std::min(x1, h0 - 1));
                    span(y, std::max(x0, h1 + 1), x1);
                    continue;
                }
            }
            span(y, x0, x1);
        }
    }
    return true;
}
