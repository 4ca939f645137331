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
execute_process(
  COMMAND ${MSGFMT} --${KIND} --template=${OUTPUT}.in -d ${PO_DIR} -o ${OUTPUT}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "msgfmt could not merge the translations into ${OUTPUT}")
endif()
