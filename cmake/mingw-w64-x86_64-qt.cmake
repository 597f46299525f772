# The MinGW-w64 toolchain with the static Qt for Windows that
# scripts/build-qt-windows.sh builds into the user's cache folder. Qt's own
# toolchain file finds that Qt and the host's Qt of the same version, whose
# moc, rcc and uic the build runs, and loads ours for the compilers.
if(NOT REDOX_QT_WINDOWS_PREFIX)
  execute_process(
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows.sh --check
    OUTPUT_VARIABLE REDOX_QT_WINDOWS_PREFIX
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE missing)
  if(missing)
    message(FATAL_ERROR "Build Qt for Windows first: bash scripts/build-qt-windows.sh")
  endif()
  set(REDOX_QT_WINDOWS_PREFIX ${REDOX_QT_WINDOWS_PREFIX} CACHE PATH "The static Qt for Windows")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES REDOX_QT_WINDOWS_PREFIX)

set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${REDOX_QT_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
