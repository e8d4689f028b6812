# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Vantor (cmake --install, and the .deb that cpack makes from it). One id names the
# desktop entry, the AppStream metadata and the icon.
include(GNUInstallDirs)
set(VANTOR_APP_ID org.vantor.Vantor)
set(VANTOR_ICON_SIZES 16 22 24 32 48 64 128 256 512)
# The icon's PNG sizes are committed beside its SVG (tools/make_icons.sh renders them).
set(VANTOR_ICON_DIR ${PROJECT_SOURCE_DIR}/resources/icons)

configure_file(${PROJECT_SOURCE_DIR}/resources/${VANTOR_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${VANTOR_APP_ID}.metainfo.xml @ONLY)

# The package's documents: the machine-readable copyright file, and the changelog and the man
# page gzipped as Debian wants them (-n: no name or time stamp, so the bytes do not change
# from build to build).
configure_file(${PROJECT_SOURCE_DIR}/resources/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_BINARY_DIR}/doc/vantor.1.gz
  COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/doc/changelog > ${PROJECT_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/vantor.1 > ${PROJECT_BINARY_DIR}/doc/vantor.1.gz
  DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog ${PROJECT_SOURCE_DIR}/resources/vantor.1
  COMMENT "Compressing the changelog and the man page")
add_custom_target(vantor_package_docs ALL
  DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_BINARY_DIR}/doc/vantor.1.gz)

install(TARGETS vantor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The documents, where the program looks for them after the current directory
# (<bin>/../share/vantor/help).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor/help
  FILES_MATCHING PATTERN "*.rtf")
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${VANTOR_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The lesson files' type, so that the file manager opens a .vantor file with Vantor.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${VANTOR_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${VANTOR_APP_ID}.xml)
install(FILES ${PROJECT_BINARY_DIR}/${VANTOR_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${VANTOR_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS VANTOR_ICON_SIZES)
  install(FILES ${VANTOR_ICON_DIR}/${size}x${size}/${VANTOR_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/doc/vantor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantor)

# cpack -G DEB: the package's Depends are what the program links (dpkg-shlibdeps) and the font
# package whose Carlito files the build embeds.
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VENDOR "The Vantor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for orbital mechanics")
set(CPACK_PACKAGE_CONTACT "The Vantor developers <${VANTOR_CONTACT}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window-system plugins are loaded at run time, so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-crosextra-carlito, qt6-qpa-plugins")
# The synopsis is the summary above; cpack puts it first and indents these lines under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantor lets a student pick a planet, shape and orient a satellite orbit with
sliders and watch the satellite move at its true relative speed around a
turning, sunlit globe, with exact readouts. Demonstrations and paged tutorials
explain seasons, sun-synchronous, geosynchronous and Molniya orbits, reference
frames and time standards.")
set(CPACK_GENERATOR DEB)
include(CPack)

if(BUILD_TESTING)
  add_test(NAME install_rules
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/check_install.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(install_rules PROPERTIES RESOURCE_LOCK build_tree)
  # The command line: a scale out of range is refused with a message (and no window).
  add_test(NAME command_line_bad_scale COMMAND vantor --scale 0.3)
  set_tests_properties(command_line_bad_scale PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    PASS_REGULAR_EXPRESSION "--scale takes a number from 0.55 to 4, not \"0.3\"")
endif()
