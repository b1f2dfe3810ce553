// RandomLettersAndNumbers: a random letter of a string, a variable named by one, and random numbers of a kind.
#pragma once

class MExpression;

// Number kinds of RandomNumberExpression.
enum MRandomNumberKind : int {
    RandomNumberDecimal = 1,
    RandomNumberMixedOrFraction = 2,
    RandomNumberInteger = 3,
    RandomNumberMixed = 4,
    RandomNumberFraction = 505
};

// One character of the NUL-terminated string, chosen by rand() % length; a null or empty string
// stands for "xxxxnnnabmkvrp".
char RandomVariableLetter(const char* letters);
// The variable named by RandomVariableLetter(letters).
MExpression RandomVariableExpression(const char* letters);
// A random number of the kind between low and high (low when low >= high); noZero refuses 0, a non-zero
// excluded value is refused too. denominator (above 1) fixes the denominator of kinds 4 and 505;
// decimals (1 or more) fixes the places of kind 1. Any other kind gives -99.
MExpression RandomNumberExpression(int kind, int low, int high, bool noZero, int excluded, int denominator,
                                   int decimals);
