# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)
# The program's layers. Each layer is a static library that links only what it may use; a
# guard folder placed before Qt's headers turns an include from a higher layer into a
# compile error (the bare <QWidget> form is not on the include path at all; the guard also
# catches <QtWidgets/QWidget>).
set(VANTOR_LAYER_GUARD_DIR ${CMAKE_CURRENT_LIST_DIR}/layer_guard)

# vantor_layer_guard(<target> CORE_ONLY|NO_WIDGETS)
function(vantor_layer_guard target level)
  if(level STREQUAL "CORE_ONLY")
    target_include_directories(${target} BEFORE PRIVATE ${VANTOR_LAYER_GUARD_DIR}/no_gui)
  elseif(level STREQUAL "NO_WIDGETS")
    target_include_directories(${target} BEFORE PRIVATE ${VANTOR_LAYER_GUARD_DIR}/no_widgets)
  else()
    message(FATAL_ERROR "vantor_layer_guard: unknown level ${level}")
  endif()
endfunction()

# Warnings for the program's own code. With VANTOR_STRICT (CI) they are errors, and Qt's
# implicit conversions between char* and QString/QUrl are switched off.
option(VANTOR_STRICT "Treat warnings in src/ as errors and forbid Qt's implicit ASCII casts" OFF)
function(vantor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VANTOR_STRICT)
    target_compile_options(${target} PRIVATE -Werror -Wshadow -Wnon-virtual-dtor
      -Woverloaded-virtual -Wsuggest-override -Wpedantic -Wold-style-cast)
    target_compile_definitions(${target} PRIVATE
      QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)
  endif()
endfunction()
