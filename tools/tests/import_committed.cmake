# Imports the committed description set and sample event into a new data set
# with banvima and checks that they import whole and without a warning: every
# box text and control code resolves, and the registers hold every record.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/config" "${WORK}/run")
file(CHMOD "${WORK}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(env ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config XDG_RUNTIME_DIR=${WORK}/run
        QT_QPA_PLATFORM=offscreen)

function(banvima out)
  execute_process(COMMAND ${env} "${BANVIMA}" ${ARGN} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "banvima ${ARGN} failed (${rc}):\n${stdout}${stderr}")
  endif()
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

banvima(ignored new --data "${WORK}/data")
banvima(log import --data "${WORK}/data" --log "${WORK}/log.pdf"
        "${DATA}/descriptions/iof-symbols.txt" "${DATA}/sample/sample-event.txt")
foreach(warning "ej funnen" "Odefinierad" "Okänd" "Max antal")
  string(FIND "${log}" "${warning}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the import warned:\n${log}")
  endif()
endforeach()

# As many records in each register as the files hold: 27 picture lines per
# description, one line per control and per course.
file(READ "${DATA}/descriptions/iof-symbols.txt" text)
string(REGEX MATCHALL "\n[0-9]+,[0-9]+," pictures "${text}")
list(LENGTH pictures n)
math(EXPR want_descriptions "${n} / 27")
file(READ "${DATA}/sample/sample-event.txt" text)
string(FIND "${text}" "\n*Kontroller" controls_at)
string(FIND "${text}" "\n*Banor" courses_at)
math(EXPR controls_len "${courses_at} - ${controls_at}")
string(SUBSTRING "${text}" ${controls_at} ${controls_len} controls)
string(SUBSTRING "${text}" ${courses_at} -1 courses)
foreach(reg controls courses)
  string(REGEX MATCHALL "\n[^*;\r\n][^\r\n]*," lines "${${reg}}")
  list(LENGTH lines want_${reg})
endforeach()
foreach(reg descriptions controls courses)
  banvima(listing list ${reg} --data "${WORK}/data")
  string(REGEX MATCHALL "\n" lines "${listing}")
  list(LENGTH lines got)
  if(NOT got EQUAL want_${reg})
    message(FATAL_ERROR "${reg}: ${got} records in the register, ${want_${reg}} in the files")
  endif()
endforeach()
