# Install rules: the program, its manual page, shell completions and the
# user's documents, in the folders GNUInstallDirs names.

# Directories made by the install get 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(GZIP_PROGRAM gzip REQUIRED)

# NAME.gz in the build folder from SOURCE, compressed without file name or
# time stamp so that every build gives the same bytes.
set(DORVANE_GZIPPED "")
function(dorvane_gzip name source)
  set(plain ${PROJECT_BINARY_DIR}/gz/${name})
  configure_file(${source} ${plain} COPYONLY)
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${plain}
                     DEPENDS ${plain}
                     COMMENT "Compressing ${name}" VERBATIM)
  set(DORVANE_GZIPPED ${DORVANE_GZIPPED} ${plain}.gz PARENT_SCOPE)
endfunction()

dorvane_gzip(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
dorvane_gzip(changelog.Debian ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian)
add_custom_target(dorvane_compressed_docs ALL DEPENDS ${DORVANE_GZIPPED})

install(TARGETS dorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual page carries the version, its date and the documentation folder
# of the install it belongs to.
install(CODE "
  set(DORVANE_MAN_TEMPLATE \"${PROJECT_SOURCE_DIR}/man/dorvane.1.in\")
  set(DORVANE_MAN_WORK \"${PROJECT_BINARY_DIR}/man\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(DORVANE_RELEASE_DATE \"${DORVANE_RELEASE_DATE}\")
  set(DORVANE_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
  set(DORVANE_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
  set(GZIP_PROGRAM \"${GZIP_PROGRAM}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/man_page.cmake\")")
install(FILES completions/dorvane.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME dorvane)
install(FILES completions/_dorvane DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES completions/dorvane.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
# The licence travels as the copyright file (Debian's machine-readable form,
# which holds the MIT text), with the changelogs under their Debian names.
install(FILES README.md packaging/copyright
              ${PROJECT_BINARY_DIR}/gz/changelog.gz ${PROJECT_BINARY_DIR}/gz/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/plots.png docs/data-dictionary.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dorvane)
