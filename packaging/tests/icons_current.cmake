# Draws the icon's PNGs again with programicon and compares each pixel for
# pixel with the committed one. When the flag's drawing changed on purpose,
# look at the new PNGs named in the failure, commit them, and redraw the SVG.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${PROGRAMICON}" "${WORK}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "programicon failed (${rc}): ${err}")
endif()
foreach(n 48 128 256)
  set(png ${n}x${n}/apps/org.example.banvima.Banvimaw32.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          "${SYMBOLGEN}" samepng "${WORK}/${png}" "${COMMITTED}/${png}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${WORK}/${png} differs from ${COMMITTED}/${png}; when the change is "
                        "meant, look at it and commit it in its place")
  endif()
endforeach()
