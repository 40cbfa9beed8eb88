# Runs the generator into WORK and compares each file with the committed one
# under DATA: the text files byte for byte, the pictures pixel for pixel.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${SYMBOLGEN}" generate "${EXT}" "${WORK}" RESULT_VARIABLE rc
                ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "symbolgen generate failed:\n${log}")
endif()
foreach(f descriptions/iof-symbols.txt descriptions/LICENSE sample/sample-event.txt sample/LICENSE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${f}" "${DATA}/${f}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "data/${f} differs from what symbolgen makes now; regenerate it")
  endif()
endforeach()
foreach(f descriptions/contact-sheet.png sample/sheet-vit.png)
  execute_process(COMMAND "${SYMBOLGEN}" samepng "${WORK}/${f}" "${DATA}/${f}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "data/${f} differs from what symbolgen makes now; regenerate it")
  endif()
endforeach()
