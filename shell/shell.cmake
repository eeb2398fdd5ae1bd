# veldran's shell: globals, start-up, main loop. Each host's main links it.
add_library(shell STATIC globals.cpp data_files.cpp entry.cpp main_loop.cpp)
target_include_directories(shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell PUBLIC ui shell_buffers platform_files)
