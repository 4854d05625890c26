# Installation and the Debian package. Installed, the programs live in bin/ and find the data
# files and the help texts in share/quirenda/ (see locateData).
include(GNUInstallDirs)

set(QUIRENDA_APP_ID io.github.quirenda.Quirenda)
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_gen ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS quirenda-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Everything the program reads at run time is built beside it: the two data files, the form
# index made from them and the help texts (upper-case .TXT names).
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quirenda
        FILES_MATCHING PATTERN "*.mdb" PATTERN "*.idx" PATTERN "*.TXT"
        PATTERN "CMakeFiles" EXCLUDE)

# The manual pages are in Spanish, the program's language. They go into the default section
# too, so that "man quirenda-cli" finds them whatever the locale (a school's server may run
# in English or C), as well as into the Spanish one.
set(_pages quirenda-cli.1)
if(QUIRENDA_BUILD_UI)
  list(APPEND _pages quirenda.1)
endif()
set(_compressed)
foreach(_page IN LISTS _pages)
  configure_file(${_pkg}/${_page} ${_gen}/${_page} @ONLY)
  add_custom_command(
    OUTPUT ${_gen}/${_page}.gz
    COMMAND gzip -9nc ${_gen}/${_page} > ${_gen}/${_page}.gz
    DEPENDS ${_gen}/${_page}
    COMMENT "Compressing the manual page ${_page}")
  list(APPEND _compressed ${_gen}/${_page}.gz)
endforeach()
# A Debian package's changelog, which a native package keeps as changelog.gz.
set(QUIRENDA_MAINTAINER "Equipo de QUIRENDA <quirenda@users.noreply.github.com>"
    CACHE STRING "Maintainer written into the Debian package")
configure_file(${_pkg}/changelog ${_gen}/changelog @ONLY)
add_custom_command(
  OUTPUT ${_gen}/changelog.gz
  COMMAND gzip -9nc ${_gen}/changelog > ${_gen}/changelog.gz
  DEPENDS ${_gen}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(manual ALL DEPENDS ${_compressed} ${_gen}/changelog.gz)
install(FILES ${_compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)

install(FILES ${_pkg}/copyright ${_gen}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(QUIRENDA_BUILD_UI)
  install(TARGETS quirenda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${_pkg}/${QUIRENDA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${_pkg}/${QUIRENDA_APP_ID}.metainfo.xml ${_gen}/${QUIRENDA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${_gen}/${QUIRENDA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The icon is the welcome screen's laurel, drawn by the program's own artwork at each size.
  add_custom_command(
    OUTPUT ${_gen}/icons.stamp
    COMMAND quirenda-icons ${_gen}/icons
    COMMAND ${CMAKE_COMMAND} -E touch ${_gen}/icons.stamp
    DEPENDS quirenda-icons
    COMMENT "Drawing the program's icon")
  add_custom_target(icons ALL DEPENDS ${_gen}/icons.stamp)
  install(DIRECTORY ${_gen}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirenda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QUIRENDA")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUIRENDA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time, so no library link names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "morfología latina para la ESO y el Bachillerato")
# The extended description only: CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "El alumno escribe el enunciado de un sustantivo, un adjetivo o un verbo;\nel programa lo clasifica y escribe cada forma segmentada junto a una\ntraducción modelo. Incluye pronombres, grados, todos los tiempos, modos\ny voces, formas no personales, un ejercicio de traducción con notas,\nun diccionario latino-español y ayudas de gramática.")
include(CPack)
