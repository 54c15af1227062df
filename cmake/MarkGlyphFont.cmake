# The screens' font of the private-use mark glyphs, written at build time from the printer's outline
# table (src/print/mark_glyphs.txt) by scripts/mark_glyph_font.py with fontTools, and compiled into
# lm_print as :/fonts/LumestaMarks.ttf. The script runs on the system's own interpreter, into which the
# Debian package python3-fonttools installs (scripts/deps.sh), not on whatever python3 comes first on PATH.
find_program(LM_SYSTEM_PYTHON NAMES python3 HINTS /usr/bin NO_CACHE)
if(NOT LM_SYSTEM_PYTHON)
    message(FATAL_ERROR "python3 not found: install the Debian packages of scripts/deps.sh")
endif()
execute_process(COMMAND ${LM_SYSTEM_PYTHON} -c "import fontTools.fontBuilder"
    RESULT_VARIABLE lm_fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(lm_fonttools_missing)
    message(FATAL_ERROR "fontTools is missing for ${LM_SYSTEM_PYTHON}: the mark-glyph font cannot be built. "
        "Install the Debian package python3-fonttools (scripts/deps.sh does).")
endif()
set(lm_mark_font ${CMAKE_BINARY_DIR}/fonts/LumestaMarks.ttf)
add_custom_command(OUTPUT ${lm_mark_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${LM_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/mark_glyph_font.py
            ${CMAKE_SOURCE_DIR}/src/print/mark_glyphs.txt ${lm_mark_font}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/mark_glyph_font.py ${CMAKE_SOURCE_DIR}/src/print/mark_glyphs.txt
    COMMENT "Writing the mark-glyph font"
    VERBATIM)
qt_add_resources(lm_print lm_mark_font PREFIX /fonts BASE ${CMAKE_BINARY_DIR}/fonts FILES ${lm_mark_font})
qt_add_resources(lm_print lm_mark_glyphs PREFIX /print BASE ${CMAKE_SOURCE_DIR}/src/print
    FILES ${CMAKE_SOURCE_DIR}/src/print/mark_glyphs.txt)
