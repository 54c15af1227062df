# The shipped data folder, written at build time into build/data by scripts/shipped-data.sh: the sources
# kept in data/data (item lists, settings files) and everything KirokuPicture and LayoutLint draw and lay
# out from them and from the program's tables. Only the sources are kept in the repository; the drawn
# pictures and derived layouts are made again whenever their generators or sources change.
set(LM_SHIPPED_DATA_DIR ${CMAKE_BINARY_DIR}/data)
file(GLOB lm_data_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/data/*)
file(GLOB lm_screen_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/screens/*)
set(lm_data_stamp ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(OUTPUT ${lm_data_stamp}
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/shipped-data.sh $<TARGET_FILE:KirokuPicture>
            $<TARGET_FILE:LayoutLint> ${CMAKE_SOURCE_DIR}/data/data ${CMAKE_SOURCE_DIR}/data/screens
            ${LM_SHIPPED_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${lm_data_stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/shipped-data.sh KirokuPicture LayoutLint ${lm_data_sources}
            ${lm_screen_tables}
    COMMENT "Writing the shipped data folder"
    VERBATIM)
add_custom_target(lm_shipped_data ALL DEPENDS ${lm_data_stamp})
