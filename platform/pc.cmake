# The emulated PC. Its glyph table is generated at build time from Debian's VGA 8x14 console font.
set(VELDRAN_GLYPH_FONT /usr/share/consolefonts/Uni2-VGA14.psf.gz CACHE FILEPATH
    "PSF1 8x14 console font with a Unicode table (Debian package console-setup-linux)")
set(VELDRAN_GLYPH_SUPPLEMENT /usr/share/consolefonts/FullGreek-VGA14.psf.gz CACHE FILEPATH
    "PSF1 8x14 font of the same design with the double-line box-drawing glyphs")
foreach(font ${VELDRAN_GLYPH_FONT} ${VELDRAN_GLYPH_SUPPLEMENT})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} not found: install the Debian package console-setup-linux")
  endif()
endforeach()

add_executable(glyph_table_maker glyph_table_maker.cpp)
set_target_properties(glyph_table_maker PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/build-tools)
set(glyph_psf ${CMAKE_CURRENT_BINARY_DIR}/vga14.psf)
set(glyph_supplement_psf ${CMAKE_CURRENT_BINARY_DIR}/vga14-supplement.psf)
set(glyph_cpp ${CMAKE_CURRENT_BINARY_DIR}/glyph_table_data.cpp)
add_custom_command(
  OUTPUT ${glyph_cpp}
  COMMAND gzip -dc ${VELDRAN_GLYPH_FONT} > ${glyph_psf}
  COMMAND gzip -dc ${VELDRAN_GLYPH_SUPPLEMENT} > ${glyph_supplement_psf}
  COMMAND glyph_table_maker ${glyph_psf} ${glyph_supplement_psf} ${glyph_cpp}
  DEPENDS glyph_table_maker ${VELDRAN_GLYPH_FONT} ${VELDRAN_GLYPH_SUPPLEMENT}
  COMMENT "Generating the 8x14 glyph table"
  VERBATIM)

add_library(platform_pc STATIC
  ega_adapter.cpp
  ega_frame.cpp
  video_bios.cpp
  graphics_library.cpp
  mouse_driver.cpp
  keyboard_bios.cpp
  pc.cpp
  host/key_map.cpp
  ${glyph_cpp})
target_include_directories(platform_pc PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_pc PUBLIC platform_files)
