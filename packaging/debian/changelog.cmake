# SPDX-License-Identifier: MIT
# The package's changelog in Debian's format, made from CHANGELOG.md when the build is configured.
# CHANGELOG.md's releases are headings "## VERSION (YYYY-MM-DD HH:MM UTC)" with list items
# under them ("- " and continuation lines indented by two spaces); each becomes one entry:
#
#   veldran (VERSION) unstable; urgency=medium
#
#     * item
#       continued
#
#    -- MAINTAINER  Www, DD Mmm YYYY HH:MM:00 +0000
#
# Above the releases, a heading "## Unreleased" may gather the items of the next release; they
# are checked as a release's are, but left out of the package's changelog, which describes only
# what was released. A release renames the heading and moves VERSION.
# The newest release must be the project's VERSION, which the package carries, so the version
# is written in one place (project() in CMakeLists.txt) and checked against the changelog here.
# Sets VELDRAN_CHANGELOG_TEXT.

set(changelog_source ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(release_heading
    "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9]+)-([0-9]+)-([0-9]+) ([0-9][0-9]:[0-9][0-9]) UTC\\)$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog_source})

# "Www, DD Mmm YYYY" of a date, the weekday by Sakamoto's method.
function(debian_date year month day out)
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(day_names Sun Mon Tue Wed Thu Fri Sat)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  list(GET month_names ${index} month_name)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  list(GET day_names ${weekday} day_name)
  set(${out} "${day_name}, ${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

file(READ ${changelog_source} markdown)
# One list item a line; the characters CMake's lists treat specially are kept aside meanwhile.
string(REPLACE ";" "<semicolon>" markdown "${markdown}")
string(REPLACE "[" "<open>" markdown "${markdown}")
string(REPLACE "]" "<close>" markdown "${markdown}")
string(REPLACE "\n" ";" markdown_lines "${markdown}")

set(text "")
set(entry_open FALSE)
set(newest_version "")
set(unreleased FALSE)
set(seen_unreleased FALSE)
set(line_number 0)
foreach(line IN LISTS markdown_lines)
  math(EXPR line_number "${line_number} + 1")
  set(where "CHANGELOG.md:${line_number}")
  if(line STREQUAL "## Unreleased")
    if(seen_unreleased OR entry_open)
      message(FATAL_ERROR "${where}: \"## Unreleased\" comes once, above every release")
    endif()
    set(unreleased TRUE)
    set(seen_unreleased TRUE)
  elseif(line MATCHES "^## ")
    if(NOT line MATCHES "${release_heading}")
      message(FATAL_ERROR "${where}: a release heading is \"## VERSION (YYYY-MM-DD HH:MM UTC)\"")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(time ${CMAKE_MATCH_5})
    math(EXPR month "${CMAKE_MATCH_3}")
    math(EXPR day "${CMAKE_MATCH_4}")
    if(day LESS 10)
      set(day "0${day}")
    endif()
    debian_date(${CMAKE_MATCH_2} ${month} ${day} date)
    if(entry_open)
      string(APPEND text "\n -- ${VELDRAN_PACKAGE_MAINTAINER}  ${trailer}\n\n")
    endif()
    if(newest_version STREQUAL "")
      set(newest_version ${version})
    endif()
    string(APPEND text "${CMAKE_PROJECT_NAME} (${version}) unstable; urgency=medium\n\n")
    set(trailer "${date} ${time}:00 +0000")
    set(entry_open TRUE)
    set(unreleased FALSE)
  elseif(NOT (entry_open OR unreleased) OR line STREQUAL "")
    # The file's own introduction, and the blank lines between items.
  elseif(line MATCHES "^- (.+)$")
    if(NOT unreleased)
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    endif()
  elseif(line MATCHES "^  ([^ ].*)$")
    if(NOT unreleased)
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
  else()
    message(FATAL_ERROR "${where}: under a release only list items (\"- \", then lines "
                        "indented by two spaces)")
  endif()
  string(REGEX REPLACE "<(semicolon|open|close)>" "x" plain "${line}")
  string(LENGTH "${plain}" length)
  if((entry_open OR unreleased) AND length GREATER 76)
    message(FATAL_ERROR "${where}: longer than 76 characters, too long for Debian's changelog")
  endif()
endforeach()
if(NOT entry_open)
  message(FATAL_ERROR "CHANGELOG.md: no release heading")
endif()
string(APPEND text "\n -- ${VELDRAN_PACKAGE_MAINTAINER}  ${trailer}\n")
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest_version}, but the project's "
                      "VERSION in CMakeLists.txt is ${PROJECT_VERSION}: change them together")
endif()
string(REPLACE "<semicolon>" ";" text "${text}")
string(REPLACE "<open>" "[" text "${text}")
string(REPLACE "<close>" "]" text "${text}")
set(VELDRAN_CHANGELOG_TEXT "${text}")
