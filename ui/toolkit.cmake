# The toolkit's pop-ups and their loops: windows, the menu bar, the entry field, dialogs.
target_sources(ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/window_allocation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drop_down.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog.cpp)
