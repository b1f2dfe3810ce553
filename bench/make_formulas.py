#!/usr/bin/env python3
"""Writes bench/data/formulas.txt: 5,000 seeded formulas for the typesetting and parsing benches.

The shapes of make_expressions.py (what the topic generators build), with the answer shapes that
worksheets show besides them: limits, derivative notation, roots and logarithms of polynomials,
trigonometric powers and inverses, and quotients inside functions."""
import os
import random

import make_expressions as shapes

SEED = 20261216
COUNT = 5000


def extra(rng):
    kind = rng.randrange(8)
    if kind == 0:
        return f"lim(x, {shapes.coefficient()}, ({shapes.polynomial(2)})/({shapes.linear()}))"
    if kind == 1:
        return f"leibniz(1, {shapes.polynomial(rng.randint(1, 3))}, x)"
    if kind == 2:
        f = rng.choice(["sin", "cos", "tan"])
        return shapes.scaled(shapes.coefficient(), f"{f}({shapes.linear()})^{rng.randint(2, 3)}")
    if kind == 3:
        return rng.choice(["arcsin", "arctan", "arcsec"]) + f"({shapes.linear()})"
    if kind == 4:
        f = rng.choice(["sin", "cos", "e^", "ln"])
        return f"{f}(({shapes.polynomial(rng.randint(1, 4))})/({shapes.polynomial(rng.randint(1, 4))}))"
    if kind == 5:
        return f"sqrt({shapes.polynomial(2)})/({shapes.linear()})"
    if kind == 6:
        return f"log({rng.randint(2, 9)}, {shapes.polynomial(2)}) + x*ln(x)"
    return f"abs({shapes.polynomial(3)})/({shapes.polynomial(2)})^2"


def main():
    shapes.rng.seed(SEED)
    rng = random.Random(SEED + 1)
    lines = [extra(rng) if rng.random() < 0.3 else shapes.make() for _ in range(COUNT)]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "data", "formulas.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
