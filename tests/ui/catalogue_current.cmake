# Runs lupdate over the windows' sources and the core's sources of window
# texts (CORE_SOURCES, marked as ALIAS says) into a copy of the English catalogue
# and fails when the copy has an entry without a finished translation: a text
# added to a window without its English, or a catalogue not brought up to
# date (cmake --build build --target bv_ui_lupdate).
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/banvimaw32_en.ts)
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none -tr-function-alias ${ALIAS}
                        ${SOURCES} ${CORE_SOURCES} -ts ${copy}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}): ${out}${err}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n\t]*<translation type=\"unfinished\">"
       unfinished "${text}")
if(unfinished)
  list(LENGTH unfinished n)
  string(REPLACE "<translation type=\"unfinished\">" "" unfinished "${unfinished}")
  message(FATAL_ERROR "${n} text(s) of the windows have no English: ${unfinished}")
endif()
message(STATUS "every text of the windows has its English")
