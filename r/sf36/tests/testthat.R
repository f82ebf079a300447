library(testthat)
library(sf36)
test_check("sf36")
