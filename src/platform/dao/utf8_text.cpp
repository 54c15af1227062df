#include "platform/dao/utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <tmmintrin.h> // the byte shuffle of SSSE3, compiled only where the decoder asks for it
#endif
#endif

namespace lm::dao::detail
{

namespace
{

// ---- decoding ----------------------------------------------------------------------------------

// A character of three bytes that every decoder reads as itself: at least 0x800 (no overlong form), no
// surrogate, and no noncharacter (0xfdd0-0xfdef, 0xfffe, 0xffff), which are left to Qt.
inline bool plainThreeByte(std::uint32_t u)
{
    return u - 0x800u < 0xd800u - 0x800u || u - 0xe000u < 0xfdd0u - 0xe000u ||
           u - 0xfdf0u < 0xfffeu - 0xfdf0u;
}

#if defined(__SSE2__)
// The four characters whose three bytes each lie in the low three bytes of the 32-bit lanes of `lanes`,
// when they are all of that shape and plain (plainThreeByte): their code points, and true; false else.
inline bool plainLanes(__m128i lanes, __m128i& u)
{
    const __m128i shape =
        _mm_cmpeq_epi32(_mm_and_si128(lanes, _mm_set1_epi32(0x00c0c0f0)), _mm_set1_epi32(0x008080e0));
    if (_mm_movemask_epi8(shape) != 0xffff)
        return false;
    u = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(_mm_and_si128(lanes, _mm_set1_epi32(0x0f)), 12),
                                  _mm_and_si128(_mm_srli_epi32(lanes, 2), _mm_set1_epi32(0xfc0))),
                     _mm_and_si128(_mm_srli_epi32(lanes, 16), _mm_set1_epi32(0x3f)));
    // Every character whose first four bits are neither 0, 0xd nor 0xf is plain (0x1000-0xcfff,
    // 0xe000-0xefff): kana and kanji are. Only a block with another one is checked range by range.
    const __m128i top = _mm_srli_epi32(u, 12);
    const __m128i edge = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi32(top, _mm_setzero_si128()), _mm_cmpeq_epi32(top, _mm_set1_epi32(0xd))),
        _mm_cmpeq_epi32(top, _mm_set1_epi32(0xf)));
    if (_mm_movemask_epi8(edge) == 0)
        return true;
    // Within [from, to): above from - 1 and below to.
    const auto within = [&u](int from, int to) {
        return _mm_and_si128(_mm_cmpgt_epi32(u, _mm_set1_epi32(from - 1)),
                             _mm_cmplt_epi32(u, _mm_set1_epi32(to)));
    };
    const __m128i plain =
        _mm_or_si128(_mm_or_si128(within(0x800, 0xd800), within(0xe000, 0xfdd0)), within(0xfdf0, 0xfffe));
    return _mm_movemask_epi8(plain) == 0xffff;
}

// Four characters of three bytes each at `p` decoded at once when all are plain (plainThreeByte): true
// with `p` and `o` moved past them, else nothing written. Reads sixteen bytes from `p`.
struct WordBlocks {
    static bool three(const unsigned char*& p, char16_t*& o)
    {
        // Each character's three bytes in the low three bytes of a 32-bit lane.
        std::uint32_t c[4];
        for (int i = 0; i < 4; ++i)
            std::memcpy(&c[i], p + 3 * i, sizeof c[i]);
        __m128i u;
        if (!plainLanes(_mm_set_epi32(int(c[3]), int(c[2]), int(c[1]), int(c[0])), u))
            return false;
        // To 16 bits: the signed pack holds the values moved down by 0x8000, which the add moves back.
        const __m128i down = _mm_sub_epi32(u, _mm_set1_epi32(0x8000));
        const __m128i units = _mm_add_epi16(_mm_packs_epi32(down, down), _mm_set1_epi16(short(0x8000)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), units);
        p += 12;
        o += 4;
        return true;
    }
    static bool lastThree(const unsigned char*&, const unsigned char*, char16_t*&) { return false; }
};
#else
struct WordBlocks {
    static bool three(const unsigned char*&, char16_t*&) { return false; }
    static bool lastThree(const unsigned char*&, const unsigned char*, char16_t*&) { return false; }
};
#endif

// Decodes UTF-8 made of ASCII and of characters of two and three bytes (as plainThreeByte) into `out`,
// which has room for one character a byte, four characters of three bytes at once by `Blocks::three`
// (WordBlocks, ShuffleBlocks). The number of characters, or -1 at the first byte of anything else (then
// what `out` holds is of no use).
template <class Blocks>
inline qsizetype decodeWith(const unsigned char* p, const unsigned char* const end, char16_t* const out)
{
    const unsigned char* const start = p;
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
            while (end - p >= 16 && Blocks::three(p, o)) {
            }
            // The last four characters of a text (twelve of its last sixteen bytes or fewer) at once too,
            // read from the sixteen bytes that end the text where the text has as many.
            if (end - p >= 12 && end - p < 16 && end - start >= 16)
                Blocks::lastThree(p, end, o);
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

// The decoder of processors without byte shuffles (SSE2 at most).
qsizetype decodeWords(const unsigned char* p, const unsigned char* const end, char16_t* const out)
{
    return decodeWith<WordBlocks>(p, end, out);
}

#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define LM_UTF8_SHUFFLES 1
#define LM_UTF8_SHUFFLES_ENCODE 1
// The same decoder for processors with SSSE3's byte shuffle, which puts each character's bytes in its
// lane and packs the lanes' characters with one instruction each. Compiled for SSSE3 alone, and run only
// where the processor has it (decodePlain).
#pragma GCC push_options
#pragma GCC target("ssse3")
struct ShuffleBlocks {
    static bool three(const unsigned char*& p, char16_t*& o)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i lanes =
            _mm_shuffle_epi8(bytes, _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
        __m128i u;
        if (!plainLanes(lanes, u))
            return false;
        const __m128i units =
            _mm_shuffle_epi8(u, _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), units);
        p += 12;
        o += 4;
        return true;
    }
    // `three` for the twelve bytes at `p` when fewer than sixteen lie from `p` to `end`: the sixteen bytes
    // that end at `end` are read (the caller knows they all belong to the text) and the block's bytes
    // picked from where `p` lies among them.
    static bool lastThree(const unsigned char*& p, const unsigned char* end, char16_t*& o)
    {
        const int skip = int(16 - (end - p)); // 1 to 4 bytes before `p`
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
        const __m128i pick =
            _mm_or_si128(_mm_add_epi8(_mm_setr_epi8(0, 1, 2, 0, 3, 4, 5, 0, 6, 7, 8, 0, 9, 10, 11, 0),
                                      _mm_set1_epi8(char(skip))),
                         _mm_setr_epi8(0, 0, 0, -128, 0, 0, 0, -128, 0, 0, 0, -128, 0, 0, 0, -128));
        const __m128i lanes = _mm_shuffle_epi8(bytes, pick);
        __m128i u;
        if (!plainLanes(lanes, u))
            return false;
        const __m128i units =
            _mm_shuffle_epi8(u, _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), units);
        p += 12;
        o += 4;
        return true;
    }
};
// Every call below inlined into it, so that the blocks are compiled for SSSE3 here.
[[gnu::flatten]] qsizetype decodeShuffles(const unsigned char* p, const unsigned char* const end,
                                          char16_t* const out)
{
    return decodeWith<ShuffleBlocks>(p, end, out);
}
#pragma GCC pop_options

// Whether the processor has SSSE3, asked once.
const bool kShuffles = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
#endif

// Decodes UTF-8 made of ASCII and of characters of two and three bytes (as plainThreeByte) into `out`,
// which has room for one character a byte, by the decoder the processor runs fastest. The number of
// characters, or -1 at the first byte of anything else (then what `out` holds is of no use).
qsizetype decodePlain(const unsigned char* p, const unsigned char* const end, char16_t* const out)
{
#if defined(LM_UTF8_SHUFFLES)
    if (kShuffles)
        return decodeShuffles(p, end, out);
#undef LM_UTF8_SHUFFLES
#endif
    return decodeWords(p, end, out);
}

// Whether the bytes start with the UTF-8 of a byte order mark, which is left to Qt.
inline bool startsWithMark(const unsigned char* p, qsizetype size)
{
    return size >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf;
}

// ---- encoding ----------------------------------------------------------------------------------

// The UTF-8 of one character of a text (or of a pair of surrogates) at `o`; a surrogate without its pair
// becomes "?", as QString::toUtf8 writes it.
inline void utf8Char(const char16_t*& c, const char16_t* end, unsigned char*& o)
{
    const char16_t u = *c++;
    if (u < 0x80) {
        *o++ = uchar(u);
    } else if (u < 0x800) {
        *o++ = uchar(0xc0 | (u >> 6));
        *o++ = uchar(0x80 | (u & 0x3f));
    } else if (!QChar::isSurrogate(u)) {
        *o++ = uchar(0xe0 | (u >> 12));
        *o++ = uchar(0x80 | ((u >> 6) & 0x3f));
        *o++ = uchar(0x80 | (u & 0x3f));
    } else if (QChar::isHighSurrogate(u) && c != end && QChar::isLowSurrogate(*c)) {
        const char32_t point = QChar::surrogateToUcs4(u, *c++);
        *o++ = uchar(0xf0 | (point >> 18));
        *o++ = uchar(0x80 | ((point >> 12) & 0x3f));
        *o++ = uchar(0x80 | ((point >> 6) & 0x3f));
        *o++ = uchar(0x80 | (point & 0x3f));
    } else {
        *o++ = '?';
    }
}

#if defined(__SSE2__)
// Of eight characters in 16-bit lanes, those that are ASCII: a movemask of two bits a character.
inline unsigned asciiLanes(__m128i units)
{
    const __m128i top = _mm_and_si128(units, _mm_set1_epi16(short(0xff80)));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(top, _mm_setzero_si128())));
}

// Of eight characters in 16-bit lanes, those that do not take three bytes (below 0x800, or a surrogate,
// 0xd800-0xdfff): a movemask of two bits a character.
inline unsigned notThreeByteLanes(__m128i units)
{
    const __m128i lead = _mm_and_si128(units, _mm_set1_epi16(short(0xf800)));
    const __m128i outside = _mm_or_si128(_mm_cmpeq_epi16(lead, _mm_setzero_si128()),
                                         _mm_cmpeq_epi16(lead, _mm_set1_epi16(short(0xd800))));
    return unsigned(_mm_movemask_epi8(outside));
}

// The UTF-8 of eight characters of three bytes each (notThreeByteLanes none of them): in each of the two
// results four characters' twelve bytes, the first four's then the last four's, with four zero bytes above.
inline void threeByteTwelves(__m128i units, __m128i twelves[2])
{
    const __m128i six = _mm_set1_epi16(0x3f);
    const __m128i first = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xe0));
    const __m128i second = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(units, 6), six), _mm_set1_epi16(0x80));
    const __m128i third = _mm_or_si128(_mm_and_si128(units, six), _mm_set1_epi16(0x80));
    // Each character's three bytes in the low three bytes of a 32-bit lane.
    const __m128i low = _mm_or_si128(first, _mm_slli_epi16(second, 8));
    const __m128i lanes[2] = {_mm_unpacklo_epi16(low, third), _mm_unpackhi_epi16(low, third)};
    const __m128i lowWord = _mm_set_epi64x(0, -1);
    for (int half = 0; half < 2; ++half) {
        // In each 64-bit word two characters' six bytes at its bottom, two zero bytes above them.
        const __m128i pairs =
            _mm_or_si128(_mm_and_si128(lanes[half], _mm_set1_epi64x(0xffffff)),
                         _mm_and_si128(_mm_srli_epi64(lanes[half], 8), _mm_set1_epi64x(0xffffff000000)));
        // The upper word's six bytes moved down against the lower word's.
        twelves[half] =
            _mm_or_si128(_mm_and_si128(pairs, lowWord), _mm_srli_si128(_mm_andnot_si128(lowWord, pairs), 2));
    }
}

// N (8 or 4) characters at `c` encoded at once when they are all ASCII (a code, a number, a date) or all
// of three bytes (kana and kanji, no surrogate): true with `c` and `o` moved past them, else nothing
// written. Stores up to kUtf8Slack bytes beyond the block's own.
template <int N> inline bool utf8Block(const char16_t*& c, unsigned char*& o)
{
    static_assert(N == 8 || N == 4);
    constexpr unsigned lanesMask = N == 8 ? 0xffff : 0xff; // movemask bits of the block's characters
    const __m128i units = N == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(c))
                                 : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c));
    if ((asciiLanes(units) & lanesMask) == lanesMask) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(units, units));
        c += N;
        o += N;
        return true;
    }
    if ((notThreeByteLanes(units) & lanesMask) != 0)
        return false;
    __m128i twelves[2];
    threeByteTwelves(units, twelves);
    // Twelve bytes stored with four zero bytes above them, which what follows overwrites (or which lie in
    // the slack).
    for (int half = 0; half < N / 4; ++half) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), twelves[half]);
        o += 12;
    }
    c += N;
    return true;
}

#if defined(LM_UTF8_SHUFFLES_ENCODE)
#pragma GCC push_options
#pragma GCC target("ssse3")
// The UTF-8 of eight characters of three bytes each in 16-bit lanes (notThreeByteLanes none of them), laid
// side by side by SSSE3's byte shuffles: head() its bytes 0-15 (five characters whole and the first byte of
// the sixth), tail() its bytes 16-23 in its low eight. The encoder stores them, the comparer compares them.
struct ShuffledThrees {
    __m128i firstSecond, thirds; // the first bytes, then the second ones; the third ones twice
    explicit ShuffledThrees(__m128i units)
    {
        const __m128i six = _mm_set1_epi16(0x3f);
        const __m128i first = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xe0));
        const __m128i second =
            _mm_or_si128(_mm_and_si128(_mm_srli_epi16(units, 6), six), _mm_set1_epi16(0x80));
        const __m128i third = _mm_or_si128(_mm_and_si128(units, six), _mm_set1_epi16(0x80));
        firstSecond = _mm_packus_epi16(first, second);
        thirds = _mm_packus_epi16(third, third);
    }
    __m128i head() const
    {
        return _mm_or_si128(_mm_shuffle_epi8(firstSecond, _mm_setr_epi8(0, 8, -1, 1, 9, -1, 2, 10, -1, 3, 11,
                                                                        -1, 4, 12, -1, 5)),
                            _mm_shuffle_epi8(thirds, _mm_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3,
                                                                   -1, -1, 4, -1)));
    }
    __m128i tail() const
    {
        return _mm_or_si128(_mm_shuffle_epi8(firstSecond, _mm_setr_epi8(13, -1, 6, 14, -1, 7, 15, -1, -1, -1,
                                                                        -1, -1, -1, -1, -1, -1)),
                            _mm_shuffle_epi8(thirds, _mm_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1,
                                                                   -1, -1, -1, -1, -1)));
    }
};
#pragma GCC pop_options
#endif

#if defined(LM_UTF8_SHUFFLES_ENCODE)
// utf8Block for processors with SSSE3, which also takes the leading run of a block that mixes ASCII with
// kana and kanji: the characters of the block's first kind (ASCII, or of three bytes, which have their
// bytes put in their places by byte shuffles, a few instructions for the whole block), their number (0
// when the first is of neither kind). Compiled for SSSE3 alone, and run only where the processor has it
// (utf8Into). Stores up to 24 bytes from `o`: the caller's room holds three a character and kUtf8Slack.
#pragma GCC push_options
#pragma GCC target("ssse3")
template <int N> inline int utf8RunShuffled(const char16_t*& c, unsigned char*& o)
{
    static_assert(N == 8 || N == 4);
    constexpr unsigned lanesMask = N == 8 ? 0xffff : 0xff; // movemask bits of the block's characters
    const __m128i units = N == 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(c))
                                 : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c));
    const unsigned ascii = asciiLanes(units) & lanesMask;
    if ((ascii & 1) != 0) {
        // The block's leading ASCII characters, a byte each; the bytes stored after them are written over
        // by what follows (or lie in the room of the characters after them).
        const int run = ascii == lanesMask ? N : __builtin_ctz(~ascii) / 2;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(units, units));
        c += run;
        o += run;
        return run;
    }
    // Three bytes each: at least 0x800 and no surrogate (0xd800-0xdfff).
    const unsigned other = notThreeByteLanes(units) & lanesMask;
    if ((other & 1) != 0)
        return 0; // two bytes, or a surrogate: one by one
    const int run = other == 0 ? N : __builtin_ctz(other) / 2;
    // The whole block is stored, its leading run of three-byte characters kept: the bytes after them are
    // written over by what follows (or lie in the room of the characters after them).
    const ShuffledThrees threes(units);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), threes.head());
    if constexpr (N == 8)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 16), threes.tail());
    c += run;
    o += 3 * run;
    return run;
}

// utf8Into by the runs of utf8RunShuffled, every call inlined so that they are compiled for SSSE3.
[[gnu::flatten]] char* utf8IntoShuffled(char* out, QStringView text)
{
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    auto* o = reinterpret_cast<unsigned char*>(out);
    while (c != end) {
        if (end - c >= 8 ? utf8RunShuffled<8>(c, o) != 0 : end - c >= 4 && utf8RunShuffled<4>(c, o) != 0)
            continue;
        utf8Char(c, end, o);
    }
    return reinterpret_cast<char*>(o);
}
#pragma GCC pop_options
#endif
#endif

} // namespace

namespace
{

// ---- comparing ---------------------------------------------------------------------------------

#if defined(__SSE2__)
// Whether the twelve bytes at `p` are the low twelve of `twelve`. Reads those twelve bytes only.
inline bool sameTwelve(__m128i twelve, const unsigned char* p)
{
    std::uint32_t tail;
    std::memcpy(&tail, p + 8, sizeof tail);
    const __m128i stored = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                              _mm_cvtsi32_si128(int(tail)));
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(stored, twelve)) & 0xfff) == 0xfff;
}

// The UTF-8 of eight characters of three bytes each (notThreeByteLanes none of them) against the bytes at
// `p`: all eight against twenty-four bytes, or (`count` 4) the first four against twelve, by the shifts
// and masks of SSE2 (threeByteTwelves).
struct WordThrees {
    static bool same(__m128i units, int count, const unsigned char* p)
    {
        __m128i twelves[2];
        threeByteTwelves(units, twelves);
        return sameTwelve(twelves[0], p) && (count == 4 || sameTwelve(twelves[1], p + 12));
    }
};
#endif

// Whether the bytes from `p` to `stop` are the UTF-8 utf8Into writes for the characters from `c` to `end`:
// the characters against the bytes where their UTF-8 would stand, eight or four at a time where they are
// all ASCII or all of three bytes (`Threes` compares those), else one at a time. Nothing is encoded whole,
// and no byte past `stop` is read.
template <class Threes>
inline bool equalsWith(const char16_t* c, const char16_t* const end, const unsigned char* p,
                       const unsigned char* const stop)
{
    while (c != end) {
#if defined(__SSE2__)
        if (end - c >= 4) {
            const bool eight = end - c >= 8;
            const __m128i units = eight ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(c))
                                        : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c));
            const unsigned ascii = asciiLanes(units);
            if (ascii & 1) {
                if (eight && stop - p >= 8) {
                    // Eight ASCII characters against eight bytes: the same where each character is ASCII
                    // and equals its byte. The equal ones before the first other are passed.
                    const __m128i wide = _mm_unpacklo_epi8(
                        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
                    const unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(units, wide))) & ascii;
                    if (same == 0xffff) {
                        c += 8;
                        p += 8;
                        continue;
                    }
                    if ((same & 1) == 0)
                        return false; // an ASCII character against another byte
                    const int equal = __builtin_ctz(~same) / 2;
                    c += equal;
                    p += equal;
                    continue;
                }
                if ((ascii & 0xff) == 0xff) {
                    // Four ASCII characters against four bytes.
                    if (stop - p < 4)
                        return false;
                    std::uint32_t stored;
                    std::memcpy(&stored, p, sizeof stored);
                    if (stored != std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(units, units))))
                        return false;
                    c += 4;
                    p += 4;
                    continue;
                }
            } else if (const unsigned other = notThreeByteLanes(units); (other & 0xff) == 0) {
                // Kana or kanji: eight against twenty-four bytes, or four against twelve.
                const int count = eight && other == 0 ? 8 : 4;
                if (stop - p < 3 * count || !Threes::same(units, count, p))
                    return false;
                c += count;
                p += 3 * count;
                // A run of them (a name, a remark) goes on eight at a time, without the ASCII checks.
                while (count == 8 && end - c >= 8 && stop - p >= 24) {
                    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
                    if (notThreeByteLanes(next) != 0)
                        break;
                    if (!Threes::same(next, 8, p))
                        return false;
                    c += 8;
                    p += 24;
                }
                continue;
            }
        }
#endif
        // One character (or a pair of surrogates) as utf8Into writes it.
        unsigned char one[4];
        unsigned char* o = one;
        utf8Char(c, end, o);
        const qsizetype made = o - one;
        if (stop - p < made)
            return false;
        for (qsizetype k = 0; k < made; ++k)
            if (p[k] != one[k])
                return false;
        p += made;
    }
    return p == stop;
}

// The comparer of processors without byte shuffles (SSE2 at most).
bool equalsWords(const char16_t* c, const char16_t* end, const unsigned char* p, const unsigned char* stop)
{
#if defined(__SSE2__)
    return equalsWith<WordThrees>(c, end, p, stop);
#else
    return equalsWith<void>(c, end, p, stop);
#endif
}

#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define LM_UTF8_EQUAL_SHUFFLES 1
// The same comparer for processors with SSSE3's byte shuffle, which lays the three bytes of eight
// characters side by side with four shuffles. Compiled for SSSE3 alone, and run only where the processor
// has it (utf8Equals).
#pragma GCC push_options
#pragma GCC target("ssse3")
struct ShuffleThrees {
    static bool same(__m128i units, int count, const unsigned char* p)
    {
        const ShuffledThrees threes(units);
        const __m128i head = threes.head();
        if (count == 4)
            return sameTwelve(head, p);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(head, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))) !=
            0xffff)
            return false;
        const __m128i stored = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 16));
        return (_mm_movemask_epi8(_mm_cmpeq_epi8(threes.tail(), stored)) & 0xff) == 0xff;
    }
};
// Every call below inlined into it, so that the blocks are compiled for SSSE3 here.
[[gnu::flatten]] bool equalsShuffles(const char16_t* c, const char16_t* end, const unsigned char* p,
                                     const unsigned char* stop)
{
    return equalsWith<ShuffleThrees>(c, end, p, stop);
}
#pragma GCC pop_options
#endif

// Where `text` may take `size` characters from its start: its own room, when it holds its data alone and
// that room reaches so far from where its characters start (Qt keeps a character more behind its
// capacity, for the ending zero); null when it needs new room.
char16_t* ownRoom(QString& text, qsizetype size)
{
    QString::DataPointer& d = text.data_ptr();
    if (!d.isMutable() || d.needsDetach() || d.freeSpaceAtBegin() + size > d.constAllocatedCapacity())
        return nullptr;
    return d.data();
}

// Ends the characters decoded into the room of `text` (ownRoom, or room just made for as many characters
// as there were bytes) after `n` of them: its size set and the zero written behind them, as QString keeps
// it, without a call that works out again whether the room holds them.
void endDecoded(QString& text, qsizetype n)
{
    QString::DataPointer& d = text.data_ptr();
    d.size = n;
    d.data()[n] = u'\0';
}

} // namespace

QString utf8Text(const char* bytes, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    if (size <= 0 || startsWithMark(p, size))
        return QString::fromUtf8(bytes, size);
    // Room for one character a byte, the most the bytes can give.
    QString text(size, Qt::Uninitialized);
    const qsizetype n = decodePlain(p, p + size, text.data_ptr().data());
    if (n < 0)
        return QString::fromUtf8(bytes, size);
    endDecoded(text, n);
    return text;
}

void assignUtf8(QString& text, const char* bytes, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    if (size <= 0 || startsWithMark(p, size)) {
        text = QString::fromUtf8(bytes, size);
        return;
    }
    char16_t* room = ownRoom(text, size);
    if (!room) {
        text = QString(size, Qt::Uninitialized);
        room = text.data_ptr().data();
    }
    const qsizetype n = decodePlain(p, p + size, room);
    if (n < 0)
        text = QString::fromUtf8(bytes, size);
    else
        endDecoded(text, n);
}

char* utf8Into(char* out, QStringView text)
{
#if defined(LM_UTF8_SHUFFLES_ENCODE)
    if (kShuffles)
        return utf8IntoShuffled(out, text);
#undef LM_UTF8_SHUFFLES_ENCODE
#endif
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    auto* o = reinterpret_cast<unsigned char*>(out);
    while (c != end) {
#if defined(__SSE2__)
        if (end - c >= 8 ? utf8Block<8>(c, o) : end - c >= 4 && utf8Block<4>(c, o))
            continue;
#endif
        utf8Char(c, end, o);
    }
    return reinterpret_cast<char*>(o);
}

bool utf8Equals(QStringView text, const char* bytes, qsizetype size)
{
    // Each character takes one to three bytes (a pair of surrogates four for its two).
    const qsizetype n = text.size();
    if (size < n || size > 3 * n)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
#if defined(LM_UTF8_EQUAL_SHUFFLES)
    if (kShuffles)
        return equalsShuffles(text.utf16(), text.utf16() + n, p, p + size);
#undef LM_UTF8_EQUAL_SHUFFLES
#endif
    return equalsWords(text.utf16(), text.utf16() + n, p, p + size);
}

} // namespace lm::dao::detail
