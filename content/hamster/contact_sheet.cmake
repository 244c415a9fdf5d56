# Puts the coats side by side, and one coat's motions frame by frame, into two
# contact sheets (ImageMagick's montage):
#   cmake -DPREVIEW=... -DSTEMS=e1,e2,... -DFONT=... -P contact_sheet.cmake
string(REPLACE "," ";" STEMS "${STEMS}")
set(coats)
foreach(stem ${STEMS})
  # The hamster facing the camera, cut out of the cage-sized picture, doubled.
  execute_process(
    COMMAND convert ${PREVIEW}/${stem}/stand-4_f0.png -crop 120x110+175+170 +repage -scale 200%
            ${PREVIEW}/sheet_${stem}.png
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "convert failed for ${stem}")
  endif()
  list(APPEND coats -label ${stem} ${PREVIEW}/sheet_${stem}.png)
endforeach()
execute_process(
  COMMAND montage -font ${FONT} -pointsize 16 ${coats} -tile 8x -geometry +4+4 -background "#F4F0E8"
          ${PREVIEW}/hamster_coats.png
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "montage failed")
endif()
foreach(stem ${STEMS})
  file(REMOVE ${PREVIEW}/sheet_${stem}.png)
endforeach()

set(frames)
foreach(action stand walk turnl turnr groom rear t-eat)
  foreach(digit 1 2 3 4)
    foreach(frame 0 13 26)
      list(APPEND frames -label "${action}-${digit} ${frame}" ${PREVIEW}/e1/${action}-${digit}_f${frame}.png)
    endforeach()
  endforeach()
endforeach()
execute_process(
  COMMAND montage -font ${FONT} -pointsize 14 ${frames} -tile 12x -geometry 235x238+2+2 -background "#F4F0E8"
          ${PREVIEW}/hamster_motions.png
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "montage failed")
endif()
