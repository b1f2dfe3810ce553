// InlineHints: the two inlining hints the hot paths use, empty on compilers without them.
#pragma once

// WS_ALWAYS_INLINE: a small step of a walk or loop that must not cost a call (it still takes `inline`
// where a definition outside a class needs it). WS_NOINLINE: the rare rest of a rule kept out of line,
// so that the test most calls stop at does not pay for the rest's frame. Neither changes a result.
#if defined(__GNUC__) || defined(__clang__)
#define WS_ALWAYS_INLINE __attribute__((always_inline))
#define WS_NOINLINE __attribute__((noinline))
#else
#define WS_ALWAYS_INLINE
#define WS_NOINLINE
#endif
