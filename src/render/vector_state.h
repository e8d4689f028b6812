// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clears the upper halves of the AVX registers (vzeroupper) when the processor has AVX, and
// does nothing elsewhere. Some library drawing routines return with those halves in use; the
// plain SSE arithmetic of our projection loops then pays a transition penalty on every
// instruction. Measured on an Intel x86-64 build machine (its exact model was not recorded;
// AVX–SSE transition penalties are an Intel trait): 140 ns → 860 ns per projected point. On
// the AMD EPYC machines the project now builds on it makes no measurable difference; it is
// kept for Intel users. The drawing loops call this once on entry.
void resetVectorUpperState();
