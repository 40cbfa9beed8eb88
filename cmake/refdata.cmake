# The reference data that "hämta och installera data" installs: made at build
# time from the import files under data/ by the built banvima (an empty data
# set, then the import), and laid out below refdata/ as the download addresses
# expect: dizizo/data/ the register files, dizizo/text/ the two import texts.
# The program's default download base is the file address of this folder,
# found beside the executable in the build tree and in
# share/banvimaw32/refdata once installed.
include(GNUInstallDirs)

set(BV_REFDATA_DIR ${PROJECT_BINARY_DIR}/refdata)
set(BV_REFDATA_DESCRIPTIONS ${PROJECT_SOURCE_DIR}/data/descriptions/iof-symbols.txt)
set(BV_REFDATA_SAMPLE ${PROJECT_SOURCE_DIR}/data/sample/sample-event.txt)

if(TARGET banvima)
  # The register files as the download fetches them: RUTBESKR without its dialog file.
  set(refdata_files
      KONTR99.DAT KONTR99.DIA KONTR99.IX RUTB24.DAT RUTB24.DIA RUTB24.IX
      TRACK99.DAT TRACK99.DIA TRACK99.IX RUTBESKR.DAT RUTBESKR.IX)
  set(refdata_outputs
      ${BV_REFDATA_DIR}/dizizo/text/rutb24.txt ${BV_REFDATA_DIR}/dizizo/text/ZIKbanor_2016.txt)
  foreach(f ${refdata_files})
    list(APPEND refdata_outputs ${BV_REFDATA_DIR}/dizizo/data/${f})
  endforeach()
  # The import log goes into a PDF file here, never to a printer.
  set(refdata_log ${PROJECT_BINARY_DIR}/refdata-work/import-log.pdf)
  add_custom_command(
    OUTPUT ${refdata_outputs}
    COMMAND ${CMAKE_COMMAND}
            -DBANVIMA=$<TARGET_FILE:banvima>
            -DWORK=${PROJECT_BINARY_DIR}/refdata-work
            -DOUT=${BV_REFDATA_DIR}
            -DDESCRIPTIONS=${BV_REFDATA_DESCRIPTIONS}
            -DSAMPLE=${BV_REFDATA_SAMPLE}
            -DLOG=${refdata_log}
            "-DFILES=${refdata_files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/makerefdata.cmake
    DEPENDS banvima ${BV_REFDATA_DESCRIPTIONS} ${BV_REFDATA_SAMPLE}
            ${PROJECT_SOURCE_DIR}/cmake/makerefdata.cmake
    COMMENT "Reference data: importing the symbol set and the sample event"
    VERBATIM)
  add_custom_target(refdata ALL DEPENDS ${refdata_outputs})
  install(DIRECTORY ${BV_REFDATA_DIR}/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/banvimaw32/refdata)

  if(BV_BUILD_TESTS)
    # Checks on what the build made: every fileblock sound, and a download of
    # the folder through the default base into a fresh data set.
    add_test(NAME refdata_fileblocks_sound
             COMMAND banvima verify
                     ${BV_REFDATA_DIR}/dizizo/data/RUTB24 ${BV_REFDATA_DIR}/dizizo/data/KONTR99
                     ${BV_REFDATA_DIR}/dizizo/data/TRACK99 ${BV_REFDATA_DIR}/dizizo/data/RUTBESKR)
    add_test(NAME refdata_download_default_base
             COMMAND ${CMAKE_COMMAND} -DBANVIMA=$<TARGET_FILE:banvima>
                     -DWORK=${PROJECT_BINARY_DIR}/refdata-check
                     -DREFDATA=${BV_REFDATA_DIR}
                     -P ${PROJECT_SOURCE_DIR}/cmake/checkrefdata.cmake)
    set_tests_properties(refdata_fileblocks_sound refdata_download_default_base
                         PROPERTIES LABELS app)
  endif()
endif()
# The end-to-end run of the download is registered with the others in
# tests/e2e/CMakeLists.txt.
