# Installs the manual page; run by the install (install(CODE) in
# install.cmake sets DORVANE_MAN_TEMPLATE, DORVANE_MAN_WORK, PROJECT_VERSION,
# DORVANE_RELEASE_DATE, DORVANE_DOCDIR, DORVANE_MANDIR and GZIP_PROGRAM).
# Done at install time because the page names the documentation folder, and
# cpack installs under another prefix than the build was configured with.
if(IS_ABSOLUTE "${DORVANE_DOCDIR}")
  set(DORVANE_FULL_DOCDIR "${DORVANE_DOCDIR}")
else()
  set(DORVANE_FULL_DOCDIR "${CMAKE_INSTALL_PREFIX}/${DORVANE_DOCDIR}")
endif()
# A folder of its own: two installs may run at once (the tests do).
string(RANDOM LENGTH 12 tag)
set(work "${DORVANE_MAN_WORK}/${tag}")
configure_file("${DORVANE_MAN_TEMPLATE}" "${work}/dorvane.1" @ONLY)
# No file name or time stamp in the .gz: every install gives the same bytes.
execute_process(COMMAND "${GZIP_PROGRAM}" -9 -n -f dorvane.1 WORKING_DIRECTORY "${work}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip of the manual page failed")
endif()
if(IS_ABSOLUTE "${DORVANE_MANDIR}")
  set(mandir "${DORVANE_MANDIR}")
else()
  set(mandir "${CMAKE_INSTALL_PREFIX}/${DORVANE_MANDIR}")
endif()
file(INSTALL "${work}/dorvane.1.gz" DESTINATION "${mandir}/man1")
file(REMOVE_RECURSE "${work}")
