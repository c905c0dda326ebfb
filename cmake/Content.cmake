# Programs look for content/ and fonts/ beside their bin/ folder. The content is a link, so editing it needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

function(take_font variable)
    find_file(${variable} NAMES ${ARGN} PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand droid REQUIRED)
    file(COPY ${${variable}} DESTINATION ${CMAKE_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)
endfunction()

take_font(MAIN_FONT Quicksand-Bold.ttf)
take_font(CHINESE_FONT DroidSansFallbackFull.ttf)
