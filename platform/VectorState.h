#pragma once
// Code built for AVX that returns without VZEROUPPER (a vector fill in a library, for one) leaves
// the upper halves of the vector registers dirty, and on many x86 processors every SSE
// instruction of the thread then runs several times slower until they are cleaned: the tracer's
// loop, built for plain x86-64, took three times as long on a thread that had just filled a
// picture. Cleaning them changes no value the program holds: SSE code uses only the lower halves.

// Cleans them on x86 processors with AVX; does nothing elsewhere.
void CleanUpperVectorState();
