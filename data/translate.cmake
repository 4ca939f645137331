# Makes the installed desktop entry or metainfo from its source: the build's
# app ID and links put in, what the build has no link for left out, and the
# translations of po/ merged in by msgfmt (KIND desktop or xml).
# cmake -DKIND=... -DSOURCE=... -DOUTPUT=... -DAPP_ID=... -DHOMEPAGE=...
#       -DSCREENSHOT_URL=... -DPO_DIR=... -DMSGFMT=... -P translate.cmake
file(READ ${SOURCE} text)
string(REPLACE "org.quorb.Quorb" "${APP_ID}" text "${text}")
# No placeholder is shipped: without a home page or a picture to show, the
# metainfo names none.
if(HOMEPAGE STREQUAL "")
  string(REGEX REPLACE "[ ]*<url type=\"homepage\">@QUORB_HOMEPAGE@</url>\n" "" text "${text}")
endif()
if(SCREENSHOT_URL STREQUAL "")
  string(REGEX REPLACE "[ ]*<screenshots>.*</screenshots>\n" "" text "${text}")
endif()
string(REPLACE "@QUORB_HOMEPAGE@" "${HOMEPAGE}" text "${text}")
string(REPLACE "@QUORB_SCREENSHOT_URL@" "${SCREENSHOT_URL}" text "${text}")
file(WRITE ${OUTPUT}.in "${text}")
# Every po/LL.po is a language: msgfmt is given them with a LINGUAS made
# from their names, so adding a language is adding its file.
set(po_dir ${OUTPUT}.po)
file(REMOVE_RECURSE ${po_dir})
file(GLOB po_files ${PO_DIR}/*.po)
set(linguas "")
foreach(po IN LISTS po_files)
  get_filename_component(lang ${po} NAME_WE)
  string(APPEND linguas "${lang}\n")
  file(COPY ${po} DESTINATION ${po_dir})
endforeach()
file(WRITE ${po_dir}/LINGUAS "${linguas}")
execute_process(
  COMMAND ${MSGFMT} --${KIND} --template=${OUTPUT}.in -d ${po_dir} -o ${OUTPUT}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "msgfmt could not merge the translations into ${OUTPUT}")
endif()
