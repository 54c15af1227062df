#include "platform/dao/utf8_text.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lm::dao::detail
{

namespace
{

// A character of three bytes that every decoder reads as itself: at least 0x800 (no overlong form), no
// surrogate, and no noncharacter (0xfdd0-0xfdef, 0xfffe, 0xffff), which are left to Qt.
inline bool plainThreeByte(std::uint32_t u)
{
    return u - 0x800u < 0xd800u - 0x800u || u - 0xe000u < 0xfdd0u - 0xe000u ||
           u - 0xfdf0u < 0xfffeu - 0xfdf0u;
}

#if defined(__SSE2__)
// Four characters of three bytes each at `p` decoded at once when all are plain (plainThreeByte): true
// with `p` and `o` moved past them, else nothing written. Reads sixteen bytes from `p`.
inline bool threeByteBlock(const unsigned char*& p, char16_t*& o)
{
    // Each character's three bytes in the low three bytes of a 32-bit lane.
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i)
        std::memcpy(&c[i], p + 3 * i, sizeof c[i]);
    const __m128i lanes = _mm_set_epi32(int(c[3]), int(c[2]), int(c[1]), int(c[0]));
    const __m128i shape =
        _mm_cmpeq_epi32(_mm_and_si128(lanes, _mm_set1_epi32(0x00c0c0f0)), _mm_set1_epi32(0x008080e0));
    if (_mm_movemask_epi8(shape) != 0xffff)
        return false;
    const __m128i u =
        _mm_or_si128(_mm_or_si128(_mm_slli_epi32(_mm_and_si128(lanes, _mm_set1_epi32(0x0f)), 12),
                                  _mm_and_si128(_mm_srli_epi32(lanes, 2), _mm_set1_epi32(0xfc0))),
                     _mm_and_si128(_mm_srli_epi32(lanes, 16), _mm_set1_epi32(0x3f)));
    // Within [from, to): above from - 1 and below to.
    const auto within = [&u](int from, int to) {
        return _mm_and_si128(_mm_cmpgt_epi32(u, _mm_set1_epi32(from - 1)),
                             _mm_cmplt_epi32(u, _mm_set1_epi32(to)));
    };
    const __m128i plain =
        _mm_or_si128(_mm_or_si128(within(0x800, 0xd800), within(0xe000, 0xfdd0)), within(0xfdf0, 0xfffe));
    if (_mm_movemask_epi8(plain) != 0xffff)
        return false;
    // To 16 bits: the signed pack holds the values moved down by 0x8000, which the add moves back.
    const __m128i down = _mm_sub_epi32(u, _mm_set1_epi32(0x8000));
    const __m128i units = _mm_add_epi16(_mm_packs_epi32(down, down), _mm_set1_epi16(short(0x8000)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o), units);
    p += 12;
    o += 4;
    return true;
}
#endif

// Decodes UTF-8 made of ASCII and of characters of two and three bytes (as plainThreeByte) into `out`,
// which has room for one character a byte. The number of characters, or -1 at the first byte of anything
// else (then what `out` holds is of no use).
qsizetype decodePlain(const unsigned char* p, const unsigned char* const end, char16_t* const out)
{
    char16_t* o = out;
    while (p != end) {
        const unsigned char b = *p;
        if (b < 0x80) {
#if defined(__SSE2__)
            if (end - p >= 16) {
                // Sixteen bytes widened at once; the characters up to the first byte that is no ASCII
                // are kept. `out` has room: fewer characters than bytes lie behind `o`.
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(bytes, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(bytes, zero));
                const unsigned high = unsigned(_mm_movemask_epi8(bytes));
                const int ascii = high ? __builtin_ctz(high) : 16;
                p += ascii;
                o += ascii;
                continue;
            }
            if (end - p >= 8) {
                // Eight bytes, when they are all ASCII (a short code or number).
                const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
                if ((_mm_movemask_epi8(bytes) & 0xff) == 0) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                                     _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
                    p += 8;
                    o += 8;
                    continue;
                }
            }
#endif
            *o++ = b;
            ++p;
            continue;
        }
        if ((b & 0xf0) == 0xe0) {
            // A run of kana or kanji: four characters (twelve bytes) at a time while sixteen can be read,
            // then two (six bytes) while eight can.
            const unsigned char* const from = p;
#if defined(__SSE2__)
            while (end - p >= 16 && threeByteBlock(p, o)) {
            }
#endif
            while (end - p >= 8) {
                std::uint64_t w;
                std::memcpy(&w, p, sizeof w);
                if ((w & 0xc0c0f0c0c0f0u) != 0x8080e08080e0u)
                    break;
                const auto first =
                    std::uint32_t(((w & 0x0f) << 12) | ((w >> 2) & 0xfc0) | ((w >> 16) & 0x3f));
                const auto second =
                    std::uint32_t(((w >> 12) & 0xf000) | ((w >> 26) & 0xfc0) | ((w >> 40) & 0x3f));
                if (!plainThreeByte(first) || !plainThreeByte(second))
                    break;
                o[0] = char16_t(first);
                o[1] = char16_t(second);
                o += 2;
                p += 6;
            }
            if (p != from)
                continue;
            if (end - p < 3 || (p[1] & 0xc0) != 0x80 || (p[2] & 0xc0) != 0x80)
                return -1;
            const std::uint32_t u =
                std::uint32_t(b & 0x0f) << 12 | std::uint32_t(p[1] & 0x3f) << 6 | (p[2] & 0x3f);
            if (!plainThreeByte(u))
                return -1;
            *o++ = char16_t(u);
            p += 3;
            continue;
        }
        if (b >= 0xc2 && b <= 0xdf && end - p >= 2 && (p[1] & 0xc0) == 0x80) {
            *o++ = char16_t((b & 0x1f) << 6 | (p[1] & 0x3f));
            p += 2;
            continue;
        }
        return -1;
    }
    return o - out;
}

// Whether the bytes start with the UTF-8 of a byte order mark, which is left to Qt.
inline bool startsWithMark(const unsigned char* p, qsizetype size)
{
    return size >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf;
}

} // namespace

QString utf8Text(const char* bytes, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    if (size <= 0 || startsWithMark(p, size))
        return QString::fromUtf8(bytes, size);
    // Room for one character a byte, the most the bytes can give.
    QString text(size, Qt::Uninitialized);
    const qsizetype n = decodePlain(p, p + size, reinterpret_cast<char16_t*>(text.data()));
    if (n < 0)
        return QString::fromUtf8(bytes, size);
    text.resize(n);
    return text;
}

void assignUtf8(QString& text, const char* bytes, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    if (size <= 0 || startsWithMark(p, size)) {
        text = QString::fromUtf8(bytes, size);
        return;
    }
    if (text.isDetached() && text.capacity() >= size)
        text.resize(size);
    else
        text = QString(size, Qt::Uninitialized);
    const qsizetype n = decodePlain(p, p + size, reinterpret_cast<char16_t*>(text.data()));
    if (n < 0)
        text = QString::fromUtf8(bytes, size);
    else
        text.resize(n);
}

} // namespace lm::dao::detail
