# SPDX-License-Identifier: MIT
# cmake -DSCRIPT=PROGRAM.js -DDATA=/full/path/PROGRAM.data -P relative-data-name.cmake: the packed
# files' loader in the page's script names its data file by the full path it was made at, which
# would send every visitor the builder's folder and make each folder's build differ; this names
# it by its file name alone, the name the page fetches it by. The loader's package id, random at
# each build, becomes one made from the data file's SHA-256, so that the same files give the same
# script.
if(NOT SCRIPT OR NOT DATA)
  message(FATAL_ERROR "relative-data-name.cmake needs SCRIPT and DATA")
endif()
get_filename_component(name ${DATA} NAME)
file(READ ${SCRIPT} text)
string(REPLACE "${DATA}" "${name}" text "${text}")
file(SHA256 ${DATA} hash)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id
       "${hash}")
string(REGEX REPLACE "\"package_uuid\":\"[0-9a-f-]+\"" "\"package_uuid\":\"${id}\"" text
       "${text}")
file(WRITE ${SCRIPT} "${text}")
