# The Debian package, built by scripts/package with CPack. Its package-only files (the copyright,
# the Debian changelog, lintian's overrides) are in a component that a plain install leaves out.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortelin)
set(CPACK_PACKAGE_VENDOR "The Vortelin developers")
set(CPACK_PACKAGE_CONTACT "Vortelin developers <vortelin@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animation of the field lines of an oscillating dipole")
# Lines of the long description stay under 80 columns; an empty line separates paragraphs.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vortelin is a teaching aid for electromagnetics. It animates the lines of\n"
  "force of the electric field radiated by an oscillating (Hertzian) dipole:\n"
  "red field lines detach from the dipole and travel outward over a white polar\n"
  "grid. The user types the angular frequency, the wave number, up to ten level\n"
  "constants, the time step, the largest radius and the grid spacing, and\n"
  "starts, pauses and stops the animation. The window is in Italian.\n"
  "\n"
  "The package also holds vortelin-render, which draws the same animation\n"
  "without a window, as PNG frames, an animated GIF or a CSV table of the\n"
  "traced points.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by no library scan: the window draws its text in DejaVu Sans, and Qt loads its display
# plugins (X11 among them) at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

# The binary package holds the default component and the Debian documents, nothing else.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission" license_start)
string(SUBSTRING "${license}" ${license_start} -1 license)
string(STRIP "${license}" license)
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n" "\n " license_text " ${license}")
configure_file(debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)

file(STRINGS debian/changelog newest_entry LIMIT_COUNT 1)
set(package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT newest_entry MATCHES "^${CPACK_PACKAGE_NAME} \\(${package_version}\\)")
  message(FATAL_ERROR "The newest entry of ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog is"
    " '${newest_entry}'; add one for version ${package_version}.")
endif()
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ${changelog}
  DEPENDS debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${changelog} DESTINATION ${debian_doc}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME ${CPACK_PACKAGE_NAME} COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
