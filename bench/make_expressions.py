#!/usr/bin/env python3
"""Writes bench/data/expressions.txt, a seeded set of expressions shaped like the topic generators' output,
bench/data/compositions.txt, quotients of polynomials inside trigonometric, exponential and logarithmic functions,
and bench/data/root_products.txt, products of quartics with the root of a third plus a quotient of quartics (the
slowest shape to differentiate and simplify)."""
import os
import random

SEED = 20240611
COMPOSITION_SEED = 20261215
ROOT_PRODUCT_SEED = 20270302
COUNT = 500
ROOT_PRODUCT_COUNT = 200
rng = random.Random(SEED)


def coefficient(low=-9, high=9):
    c = 0
    while c == 0:
        c = rng.randint(low, high)
    return c


def monomial(c, power, letter="x"):
    """c x^power as the parser reads it, without a leading sign for positive c."""
    if power == 0:
        return str(c)
    body = letter if power == 1 else f"{letter}^{power}"
    if c == 1:
        return body
    if c == -1:
        return "-" + body
    return f"{c}{body}"


def factor(c):
    return f"({c})" if c < 0 else str(c)


def scaled(c, body):
    return body if c == 1 else "-" + body if c == -1 else f"{c}{body}"


def join_terms(terms):
    text = terms[0]
    for t in terms[1:]:
        text += " - " + t[1:] if t.startswith("-") else " + " + t
    return text


def polynomial(degree, letter="x"):
    terms = [monomial(coefficient(), degree, letter)]
    for p in range(degree - 1, -1, -1):
        if rng.random() < 0.7:
            terms.append(monomial(coefficient(), p, letter))
    return join_terms(terms)


def linear(letter="x"):
    return join_terms([monomial(coefficient(-4, 4), 1, letter), str(coefficient())])


def angle():
    return rng.choice(["30", "45", "60", "90", "120", "135", "150", "180", "210", "270", "300"])


def trig():
    f = rng.choice(["sin", "cos", "tan", "sec", "csc", "cot"])
    return f"{f}({linear()})"


def make():
    kind = rng.randrange(16)
    if kind == 0:
        return polynomial(rng.randint(1, 4))
    if kind == 1:
        return "".join(f"({linear()})" for _ in range(rng.randint(2, 3)))
    if kind == 2:
        return f"({linear()})^{rng.randint(2, 4)}"
    if kind == 3:
        return f"({polynomial(2)})/({linear()})"
    if kind == 4:
        return f"{coefficient()}/({linear()}) + {coefficient(1, 9)}/({linear()})"
    if kind == 5:
        radicand = rng.choice([f"{rng.choice([4, 9, 12, 18, 25, 50])}x^2", linear(), str(rng.choice([8, 12, 20, 27, 45]))])
        index = rng.choice(["sqrt(", "root(3, "])
        return f"{index}{radicand})"
    if kind == 6:
        return join_terms([scaled(coefficient(), trig()), trig()])
    if kind == 7:
        f = rng.choice(["sin", "cos", "tan"])
        return join_terms([f"{f}({angle()})*x", str(coefficient())])
    if kind == 8:
        return rng.choice([f"e^({linear()})*{factor(coefficient())}", f"ln({polynomial(2)})", f"log(2, {coefficient(1, 9)}x)",
                           f"ln(e^({linear()}))", f"log(3, {rng.choice([3, 9, 27, 81])})"])
    if kind == 9:
        return join_terms([f"abs({linear()})", str(coefficient())])
    if kind == 10:
        # Shapes of product-rule and quotient-rule derivatives before simplification.
        u, v = linear(), linear()
        return f"{coefficient()}*({u})*({v}) + ({u})^2"
    if kind == 11:
        u, v = linear(), polynomial(2)
        return f"(({u})*({polynomial(1)}) - ({v})*{factor(coefficient())})/({v})^2"
    if kind == 12:
        p, q = rng.randint(1, 5), rng.randint(1, 5)
        return f"x^({p}/2)*x^({q}/2)" if rng.random() < 0.5 else f"(x^{p})^{q}*x^(-{rng.randint(1, 3)})"
    if kind == 13:
        return f"{rng.randint(1, 9)}.{rng.randint(1, 99)}x + {rng.randint(0, 9)}.{rng.randint(1, 9)}"
    if kind == 14:
        a = coefficient(1, 6)
        return f"({monomial(1, 2)} - {a * a})/(x - {a})"
    return join_terms([f"{monomial(coefficient(), 2)}*({monomial(coefficient(), rng.randint(1, 3))})", polynomial(2)])


def quotient():
    return f"({polynomial(rng.randint(1, 4))})/({polynomial(rng.randint(1, 4))})"


def composition():
    """A function of a quotient of polynomials of degree up to 4, alone, with a second quotient, or times x."""
    f = rng.choice(["sin", "cos", "tan", "sec", "csc", "cot", "e^", "ln"])
    inner = f"{f}({quotient()})"
    kind = rng.randrange(4)
    if kind == 0:
        return inner
    if kind == 1:
        return join_terms([inner, quotient()])
    if kind == 2:
        return f"{coefficient()}x*{inner}"
    return join_terms([inner, polynomial(rng.randint(1, 3))])


def quartic():
    """Every power from 4 down to 0, each with a coefficient."""
    return join_terms([monomial(coefficient(), p) for p in range(4, -1, -1)])


def root_product():
    return f"({quartic()})({quartic()})*sqrt({quartic()}) + ({quartic()})/({quartic()})"


def write(name, lines):
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "data", name), "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    write("expressions.txt", [make() for _ in range(COUNT)])
    # The second file draws from its own seed, so the first stays as it was.
    rng.seed(COMPOSITION_SEED)
    write("compositions.txt", [composition() for _ in range(COUNT)])
    rng.seed(ROOT_PRODUCT_SEED)
    write("root_products.txt", [root_product() for _ in range(ROOT_PRODUCT_COUNT)])


if __name__ == "__main__":
    main()
