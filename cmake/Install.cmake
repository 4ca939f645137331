include(GNUInstallDirs)

# One name for the desktop entry, the metainfo and the icons.
set(QUORB_APP_ID "org.quorb.Quorb" CACHE STRING
    "Reverse-DNS application ID of the desktop entry, metainfo and icons")
# The project has no web site yet: by default neither is named.
set(QUORB_HOMEPAGE "" CACHE STRING
    "Home page named in the metainfo and the Debian package (none when empty)")
set(QUORB_SCREENSHOT_URL "" CACHE STRING
    "Where software centres fetch docs/screenshot.png from (none when empty)")

# Where things are installed. Three components:
#   data      icons, metainfo, manual pages: the same for every install
#   programs  the programs in bin/ and a desktop entry that starts them there
#   debian    the same in games/, where Debian keeps games, and the Debian
#             package's own documents; left out of a plain `cmake --install`
# The Debian package is made of data and debian (cmake/Package.cmake).
set(QUORB_PACKAGE_BINDIR games)

function(quorb_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  install(TARGETS ${target} RUNTIME DESTINATION ${QUORB_PACKAGE_BINDIR}
          COMPONENT debian EXCLUDE_FROM_ALL)
endfunction()

# Compresses `source` into `output` as Debian wants documents and manual
# pages: gzip -9, no name or time stamp, so every build gives the same bytes.
function(quorb_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
