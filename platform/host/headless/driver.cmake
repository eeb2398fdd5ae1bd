# The headless driver: veldran's entry routine on the headless host.
add_executable(veldran-headless headless/driver_main.cpp)
target_link_libraries(veldran-headless PRIVATE shell platform_headless)
