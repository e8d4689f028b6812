#pragma once

// Clears the upper halves of the AVX registers (vzeroupper) when the processor has AVX, and
// does nothing elsewhere. Some library drawing routines return with those halves in use; the
// plain SSE arithmetic of our projection loops then pays a transition penalty on every
// instruction (measured: 140 ns → 860 ns per projected point). The drawing loops call this
// once on entry.
void resetVectorUpperState();
