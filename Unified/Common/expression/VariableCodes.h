// VariableCodes: the one-byte variable codes, their symbol names and display strings.
#pragma once

#include "CString.h"

#include <QtCore/QString>

#include <cstdint>

class MVariableEntry;

// Letters stand for themselves; 1 to 30 are named symbols drawn from the Symbol font.
enum MVariableCode : uint8_t {
    VariableNone = 0,
    SymbolPi = 1,
    SymbolTheta = 2,
    SymbolInfinity = 3,
    SymbolAlpha = 4,
    SymbolBeta = 5,
    SymbolGamma = 6,
    SymbolDelta = 7,
    SymbolEpsilon = 8,
    SymbolZeta = 9,
    SymbolEta = 10,
    SymbolIota = 11,
    SymbolKappa = 12,
    SymbolLambda = 13,
    SymbolMu = 14,
    SymbolNu = 15,
    SymbolXi = 16,
    SymbolOmicron = 17,
    SymbolRho = 18,
    SymbolSigma = 19,
    SymbolTau = 20,
    SymbolUpsilon = 21,
    SymbolPhi = 22,
    SymbolChi = 23,
    SymbolPsi = 24,
    SymbolOmega = 25,
    SymbolBlank = 26,
    SymbolDegrees = 27,
    SymbolEllipsis = 28,
    SymbolRaisedEllipsis = 29,
    SymbolCapDelta = 30,
    VariableE = 'e', // Euler's number when it has no subscript
    VariableI = 'i'  // the imaginary unit; normalised terms fold it into the coefficient
};

bool IsSymbolCode(int code);
// "PI", "THETA", ... for symbol codes; "?" for every other code.
CString SymbolName(int code);
// Recognises a symbol name (any case) at the start of text: sets the entry's code and exponent 1 and
// the number of characters used. On failure nothing changes. The caller decides what may follow.
bool ParseSymbolName(const char* text, MVariableEntry& entry, int& length);
// The Symbol-font character of a symbol code, "__" for BLANK, a degree sign for DEGREES, the code's
// own byte for any other code.
QString SymbolDisplayString(int code);
