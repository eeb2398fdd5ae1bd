# veldran's shell. The program's menu tables and their small actions form a library of their own;
# the operations they call into other subsystems (program_actions.h) are linked in by the shell
# library, or by a test that records them instead.
add_library(shell_menus STATIC program_menus.cpp)
target_include_directories(shell_menus PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell_menus PUBLIC ui)

add_library(shell_actions STATIC program_actions.cpp)
target_include_directories(shell_actions PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell_actions PUBLIC dictionary_window)

add_library(shell STATIC
  globals.cpp
  data_files.cpp
  entry.cpp
  main_loop.cpp
  main_menu.cpp
  tablet_clicks.cpp)
target_include_directories(shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell PUBLIC shell_menus shell_actions ui picture shell_buffers platform_files)
