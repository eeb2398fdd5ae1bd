# veldran's shell: globals, start-up, main loop, the program's menus. Each host's main links it.
add_library(shell STATIC
  globals.cpp
  data_files.cpp
  entry.cpp
  main_loop.cpp
  main_menu.cpp
  program_menus.cpp
  program_actions.cpp
  tablet_clicks.cpp)
target_include_directories(shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell PUBLIC ui picture dictionary_window shell_buffers platform_files)
