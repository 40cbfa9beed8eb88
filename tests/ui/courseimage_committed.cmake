# Draws the sample course VIT with banvima image from the committed
# description set and sample event, and compares it pixel for pixel with the
# committed picture. When the drawing changed on purpose, look at the new
# picture named in the failure and commit it in place of the old one.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/config" "${WORK}/run")
file(CHMOD "${WORK}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(env ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config XDG_RUNTIME_DIR=${WORK}/run
        QT_QPA_PLATFORM=offscreen)

function(run)
  execute_process(COMMAND ${env} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

run("${BANVIMA}" new --data "${WORK}/data")
run("${BANVIMA}" import --data "${WORK}/data" --log "${WORK}/log.pdf"
    "${DATA}/descriptions/iof-symbols.txt" "${DATA}/sample/sample-event.txt")
run("${BANVIMA}" image VIT --data "${WORK}/data" --out "${WORK}/vit.png" --scale 12)
execute_process(COMMAND ${env} "${SYMBOLGEN}" samepng "${WORK}/vit.png" "${COMMITTED}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${WORK}/vit.png differs from ${COMMITTED}; when the change is meant, "
                      "look at it and commit it in its place")
endif()
