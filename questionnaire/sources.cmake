# The survey's content and the interview on the window: its screens in
# turn, the recording, the results.
set(SF36_QUESTIONNAIRE_SOURCES)
foreach(name answer_lists grouped_questions item_texts question_texts recording respondent_code results_screen
             sequencer)
  list(APPEND SF36_QUESTIONNAIRE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()
