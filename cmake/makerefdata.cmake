# cmake -DBANVIMA=... -DWORK=... -DOUT=... -DDESCRIPTIONS=... -DSAMPLE=...
#       -DLOG=[file.pdf] -DFILES=... -P makerefdata.cmake
# Makes the reference data folder OUT with the project's own import: a new data
# set in WORK/data, the two import files into it, then the register files
# FILES and the texts under the names the download fetches.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "reference data: '${ARGN}' failed (${rc}):\n${out}${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK} ${OUT}/dizizo)
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/home ${OUT}/dizizo/data ${OUT}/dizizo/text)

# A home of its own: nothing of the user's settings is read or written.
set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_CONFIG_HOME} ${WORK}/home/.config)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/home)
set(ENV{QT_QPA_PLATFORM} offscreen)

run(${BANVIMA} new --data ${WORK}/data)
if(LOG)
  run(${BANVIMA} import --data ${WORK}/data --log ${LOG} ${DESCRIPTIONS} ${SAMPLE})
else()
  run(${BANVIMA} import --data ${WORK}/data ${DESCRIPTIONS} ${SAMPLE})
endif()

foreach(f ${FILES})
  file(COPY_FILE ${WORK}/data/${f} ${OUT}/dizizo/data/${f})
endforeach()
file(COPY_FILE ${DESCRIPTIONS} ${OUT}/dizizo/text/rutb24.txt)
file(COPY_FILE ${SAMPLE} ${OUT}/dizizo/text/ZIKbanor_2016.txt)
