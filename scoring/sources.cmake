# The scoring core: the answers, the scales' formulas, the three scorings,
# the items' names and the columns the scores add; no Qt.
set(SF36_SCORING_SOURCES)
foreach(name cronbach_alpha item_names items measures norm_based rand36_scales record_figures record_scores responses
             rounding score_columns score_scales sf12_summaries)
  list(APPEND SF36_SCORING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()
