# The program folder a school installs on its shared folder: the program and the files it keeps
# beside itself, flat, as in build/bin. The archives, "Pliconia.ini" and the password file the
# school has written there are never replaced by an upgrade.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/rotamia CACHE PATH "The program folder" FORCE)
endif()

install(TARGETS rotamia RUNTIME DESTINATION .)
install(FILES ${ROTAMIA_BIN_DIR}/Guida.pdf DESTINATION .)
install(FILES ${ROTAMIA_BIN_DIR}/Avviso.mp3 DESTINATION . OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/resources/rotamia.desktop DESTINATION .)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/install-menu-entry.sh DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/rotamia.svg DESTINATION icons)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION icons)

# The first password goes only into a folder that has no password file yet.
install(CODE "
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  if(EXISTS \"\${folder}/unins000.dll\")
    message(STATUS \"Keeping: \${folder}/unins000.dll\")
  else()
    file(INSTALL DESTINATION \"\${folder}\" TYPE FILE FILES \"${ROTAMIA_BIN_DIR}/unins000.dll\")
  endif()
")

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME rotamia)
set(CPACK_PACKAGE_VENDOR "Rotamia Software")
set(CPACK_PACKAGE_FILE_NAME rotamia-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
