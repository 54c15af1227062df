// The coverage of the fuzz build. GCC instruments each basic block with a call of
// __sanitizer_cov_trace_pc, which libFuzzer's runtime no longer takes; here each call site's address is
// hashed into libFuzzer's extra counters, which guide it as its own coverage would. GCC's comparisons of
// floating-point values have no counterpart in libFuzzer and are passed over.

#include <cstdint>

extern "C" {

__attribute__((section("__libfuzzer_extra_counters"))) uint8_t lm_fuzz_counters[1 << 16];

__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_pc()
{
    const auto pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    uint8_t& c = lm_fuzz_counters[(pc ^ (pc >> 15)) & 0xFFFF];
    c = uint8_t(c + 1);
}

__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
}
