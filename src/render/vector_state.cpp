// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/vector_state.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace {

// Built for AVX on its own, so check kHasAvx before calling: the instruction faults on processors
// without AVX.
__attribute__((target("avx"))) void zeroUpper() {
    __builtin_ia32_vzeroupper();
}

const bool kHasAvx = __builtin_cpu_supports("avx");

} // namespace

void resetVectorUpperState() {
    if (kHasAvx) zeroUpper();
}

#else

void resetVectorUpperState() {}

#endif
