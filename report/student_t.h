#pragma once
// Student's t distribution, for the confidence interval of a mean.

// The t with `degrees` degrees of freedom that leaves `tail` above it
// (0.025 for a 95 % interval).
double StudentTQuantile(double tail, double degrees);
