#pragma once
// The regularized incomplete beta and gamma functions, which the tails of
// Student's t, F and chi-squared are.

// I_x(a, b).
double RegularizedBeta(double a, double b, double x);
// Q(a, x) = 1 - P(a, x): the upper one, kept accurate where it is tiny.
double UpperRegularizedGamma(double a, double x);
