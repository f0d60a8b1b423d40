#pragma once
// Many moves of a radius by one fixed step at once, exactly as one sum after another would make
// them, for the tracer's look-ahead.

// Moves by a fixed step within one binade of r (the singles from 2^e up to 2^(e+1), spaced u
// apart) all add the same amount d: r lies on the binade's grid, so r + step rounds onto it the
// same way wherever r is, unless step is an odd multiple of u / 2 (a tie, rounded to even, which
// depends on r). The sums stay below the binade's top, where the spacing doubles, while the
// radius reached is at most top - u. Writes r + d, r + 2d ... up to `last` and within the
// binade, at most `room` of them, without the chain of one sum after another; returns how many
// (0 where r does not move, or at a tie). r is a positive normal single.
int EvenMoves(float r, float step, float last, float* radii, int room);

// How many moves EvenMoves would write, and in `reached` the radius the last of them reaches
// (r itself for none), without writing them.
int EvenMoveCount(float r, float step, float last, int room, float& reached);
