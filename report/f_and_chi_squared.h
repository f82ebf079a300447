#pragma once
// The upper tails of the F and chi-squared distributions: the p-values of
// the tests between groups.

// P(F > f) on `first` and `second` degrees of freedom, for f >= 0.
double FUpperTail(double f, double first, double second);
// P(X > x) on `degrees` degrees of freedom, for x >= 0.
double ChiSquaredUpperTail(double x, double degrees);
