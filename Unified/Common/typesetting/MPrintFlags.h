// MPrintFlags: how one call of a print routine lays out its part. Each routine reads the flags that concern it
// and hands its parts flags of their own, so a flag set for one node does not leak into its children.
#pragma once

struct MPrintFlags
{
    // Lay out only: nothing is drawn and the pen stays where it is.
    bool measureOnly = false;
    // The caller draws the sign (a sum's "- b").
    bool omitSign = false;
    // A magnitude of 1 is not drawn (the caller draws what it multiplies).
    bool omitUnit = false;
    // In parentheses sized to the part.
    bool parenthesize = false;
    // Over or under a fraction bar, where a negative constant needs no brackets.
    bool inStackedFraction = false;

    static constexpr MPrintFlags Measure(bool measure = true)
    {
        MPrintFlags f;
        f.measureOnly = measure;
        return f;
    }
    static constexpr MPrintFlags Draw() { return Measure(false); }

    // Only whether to measure, none of this call's other flags.
    constexpr MPrintFlags Plain() const { return Measure(measureOnly); }
    constexpr MPrintFlags Measuring() const { return With(&MPrintFlags::measureOnly, true); }
    constexpr MPrintFlags WithoutSign(bool on = true) const { return With(&MPrintFlags::omitSign, on); }
    constexpr MPrintFlags WithoutUnit(bool on = true) const { return With(&MPrintFlags::omitUnit, on); }
    constexpr MPrintFlags Parenthesized(bool on = true) const { return With(&MPrintFlags::parenthesize, on); }
    constexpr MPrintFlags InStackedFraction(bool on = true) const
    {
        return With(&MPrintFlags::inStackedFraction, on);
    }

private:
    // These flags with one of them set or cleared.
    constexpr MPrintFlags With(bool MPrintFlags::*flag, bool on) const
    {
        MPrintFlags f = *this;
        f.*flag = on;
        return f;
    }
};
