#pragma once
// The byte scan the reader and the writer share: where a string's plain run ends. Internal to
// engine/Json's own sources (it brings the SSE2 intrinsics).
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::json::detail {

// A quote, a backslash or a control character: the bytes a JSON string cannot hold as themselves.
inline bool isStringStop(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

#if defined(__SSE2__)
// The stop bytes among sixteen, as a bit mask (bit i for byte i).
inline unsigned stopMask(__m128i bytes) {
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
        control);
    return static_cast<unsigned>(_mm_movemask_epi8(stops));
}
#endif

// The first stop byte at or after `p`, or `end`. Where SSE2 is there, sixteen bytes are tested at a
// time; the last few bytes of the text (and, without SSE2, every byte) go one by one.
inline const char* findStringStop(const char* p, const char* end) {
#if defined(__SSE2__)
    while (end - p >= 16) {
        const unsigned mask = stopMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (mask != 0) return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    while (p != end && !isStringStop(*p)) ++p;
    return p;
}

}  // namespace eng::json::detail
