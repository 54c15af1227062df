# The shipped tables (data/masters for every installation, data/samples for demos and tests) compiled
# into lm_store as resources under :/shipped.
file(GLOB_RECURSE lm_shipped_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/data/masters/*.tsv ${CMAKE_SOURCE_DIR}/data/samples/*.tsv)
qt_add_resources(lm_store lm_shipped_data PREFIX /shipped BASE ${CMAKE_SOURCE_DIR}/data
    FILES ${lm_shipped_sources})
