// RandomKindPickers: one of several enabled kinds at random, for the generators' option flags.
#pragma once

#include <array>
#include <cstddef>

// The index of a non-zero flag among count flags, each enabled one equally likely: rand() % count is
// drawn until it names one. 0 when none is enabled.
int PickRandomEnabledKindOf(const bool* flags, int count);

namespace RandomKindPickersDetail {
template <size_t N, typename... Flags>
int Pick(Flags... flags)
{
    static_assert(sizeof...(Flags) == N, "one flag per kind");
    const std::array<bool, N> enabled{{static_cast<bool>(flags)...}};
    return PickRandomEnabledKindOf(enabled.data(), int(N));
}
} // namespace RandomKindPickersDetail

// Each takes one flag per kind 0..N-1: an int or bool flag, or a pointer that is enabled when not null.
template <typename... F> int PickRandomEnabledKind19(F... f) { return RandomKindPickersDetail::Pick<19>(f...); }
template <typename... F> int PickRandomEnabledKind18(F... f) { return RandomKindPickersDetail::Pick<18>(f...); }
template <typename... F> int PickRandomEnabledKind12(F... f) { return RandomKindPickersDetail::Pick<12>(f...); }
template <typename... F> int PickRandomEnabledKind11(F... f) { return RandomKindPickersDetail::Pick<11>(f...); }
template <typename... F> int PickRandomEnabledKind10(F... f) { return RandomKindPickersDetail::Pick<10>(f...); }
template <typename... F> int PickRandomEnabledKind9(F... f) { return RandomKindPickersDetail::Pick<9>(f...); }
template <typename... F> int PickRandomEnabledKind8(F... f) { return RandomKindPickersDetail::Pick<8>(f...); }
template <typename... F> int PickRandomEnabledKind7(F... f) { return RandomKindPickersDetail::Pick<7>(f...); }
template <typename... F> int PickRandomEnabledKind6(F... f) { return RandomKindPickersDetail::Pick<6>(f...); }
template <typename... F> int PickRandomEnabledKind5(F... f) { return RandomKindPickersDetail::Pick<5>(f...); }
template <typename... F> int PickRandomEnabledKind4(F... f) { return RandomKindPickersDetail::Pick<4>(f...); }
template <typename... F> int PickRandomEnabledKind3(F... f) { return RandomKindPickersDetail::Pick<3>(f...); }
